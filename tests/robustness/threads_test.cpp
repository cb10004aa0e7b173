/*
 * Checks first that the rich document keeps its features through a round trip, and then that eight
 * threads converting it at once get the results that one thread gets.
 */
#include "robustness/rich_document.h"
#include "support/export.h"
#include "support/fixed_fonts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>

namespace zk::test {
namespace {

TEST(ThreadsTest, TheRichDocumentKeepsALittleOfEverything)
{
    const XmlPackage package(RoundTripBytes(RichDocument()));
    // Each path has to match in the exported main document. A feature lost from `RichDocument` or
    // in conversion shows here, before the other tests that use it lose their meaning unnoticed.
    for (const char* path : {"//w:tbl//w:tbl", "//w:numPr", "//w:ffData", "//w:instrText", "//w:bookmarkStart",
                             "//w:permStart", "//w:comboBox", "//a:blip[@r:embed]", "//a:blip[@r:link]", "//wps:wsp",
                             "//w:txbxContent", "//o:OLEObject", "//w:headerReference", "//w:footerReference"})
        EXPECT_NE(package.Document().Count(path), 0u) << path;
}

TEST(ThreadsTest, EightAtOnceGiveTheResultsOfOne)
{
    constexpr int kThreads = 8;
    constexpr int kRounds = 10;
    UseFixedFonts();
    const ByteBlock package = RichDocument();
    const auto convert = [&] {
        const ImportResult imported = RunImport(package);
        return std::pair(imported.stream, ComparableParts(RunExport(imported.stream, &imported.settings).package));
    };

    // The threads come first, so that they also meet in whatever is set up on first use.
    std::vector<std::future<decltype(convert())>> results;
    for (int thread = 0; thread < kThreads; ++thread) {
        // `std::launch::async` gives each task a thread of its own; the default could put the work
        // off until `get`. The nine later rounds are compared with the thread's own first.
        results.push_back(std::async(std::launch::async, [&] {
            const auto first = convert();
            for (int round = 1; round < kRounds; ++round)
                EXPECT_TRUE(convert() == first);
            return first;
        }));
    }
    // All threads have to end before this one converts, so that the results to compare with are
    // made without company.
    for (const auto& result : results)
        result.wait();
    for (auto& result : results)
        EXPECT_TRUE(result.get() == convert());
}

} // namespace
} // namespace zk::test
