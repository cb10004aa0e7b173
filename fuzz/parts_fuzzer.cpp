// Parts, wrapped into a sound archive and taken through both conversions. The entries of an input are the main document
// and any other parts, under their names.
#include "support/demands.h"
#include "support/entry_mutator.h"
#include "support/export.h"
#include "support/odd_window.h"
#include "support/xml_mutator.h"

namespace zk::fuzz {
namespace {

/// Keeps inputs short: it stands for the declarations of all usual prefixes.
constexpr std::string_view kPrefixesMark = " xmlns:usual=''";

// Only the first occurrence is replaced; a text without the mark stays as it is.
void ReplaceFirst(std::string& text, std::string_view mark, std::string_view replacement)
{
    if (const std::size_t at = text.find(mark); at != text.npos)
        text.replace(at, mark.size(), replacement);
}

// Takes the entries by value, as it expands the marks within them.
ByteBlock Wrap(Entries entries)
{
    constexpr std::size_t kLongestName = 200;
    static const std::string prefixes = test::NamespaceDeclarations();
    // Built once for all inputs. A short mark in an input thus stands for a text only 8 characters
    // below `kMaxBlockPosition`, without the input itself growing.
    static const std::string longText(kMaxBlockPosition - 8, 'x');

    test::Docx docx;
    for (auto& [name, content] : entries) {
        ReplaceFirst(content, kPrefixesMark, prefixes);
        ReplaceFirst(content, kLongTextMark, longText);
        // An entry without a name becomes the main document; other names are cut to 200
        // characters.
        docx.Part(name.empty() ? test::Docx::kMainPart : name.substr(0, kLongestName), std::string_view(content));
    }
    return docx.Build();
}

/// Most often a host that asks for everything. Others take other ways through the readers.
HostSettings AnySettings(Chance& chance, const OddWindow& window)
{
    // Drawn even when it goes unused, so that the later draws do not shift with the choice of
    // flags.
    const auto anyFlags = static_cast<std::uint32_t>(chance.Below(UINT32_MAX));
    HostSettings settings = test::MakeSettings(chance.OneIn(4) ? anyFlags : test::kExchangeAll);
    if (chance.OneIn(4))
        settings.editorWindow = window.Handle();
    if (chance.OneIn(4))
        settings.documentLocation = u"C:\\folder\\document.docx";
    if (chance.OneIn(8))
        settings.linkBase = u"https://www.example.com/base/";
    return settings;
}

} // namespace

// Needs at least one entry. The first is picked outright two times in three, and can also come up
// in the draw among all.
void MutateEntries(Entries& entries, const Entries& donor, Chance& chance)
{
    Entry& entry = chance.OneIn(3) ? chance.AnyOf(entries) : entries.front();
    const std::string* alike = donor.Find(entry.name);
    // Content that does not begin as XML, empty content included, is always mutated blindly; the
    // rest once in 40 times.
    if (chance.OneIn(40) || !entry.content.starts_with('<'))
        MutateBlindly(entry.content);
    else
        MutateXml(entry.content, alike && !chance.OneIn(8) ? *alike : chance.AnyOf(donor).content, chance);
}

} // namespace zk::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zk;
    // Seeded by the size alone, so an input meets the same settings whenever it is run again.
    fuzz::Chance chance(static_cast<unsigned>(size));
    const fuzz::OddWindow window(static_cast<unsigned>(size));
    test::ImportResult imported =
        test::RunImport(fuzz::Wrap(fuzz::Entries({data, size})), fuzz::AnySettings(chance, window));
    // Arbitrary parts may well be refused. Only a successful import obliges the steps below to
    // succeed.
    if (imported.code != Success)
        return 0;

    // The string must outlive the export, which reads it through the pointer set here; without
    // protection that pointer is null.
    const std::optional<std::u16string> protection = test::TextIn(imported.protectionString);
    imported.settings.protectionText = protection ? protection->c_str() : nullptr;
    const test::ExportResult exported = test::RunExport(imported.stream, &imported.settings);
    fuzz::Demand(exported.code == Success, "the export refuses a stream that the import made");
    fuzz::DemandSoundPackage(exported.package);
    fuzz::Demand(test::RunImport(exported.package).code == Success,
                 "the import refuses a package that the export made");
    return 0;
}
