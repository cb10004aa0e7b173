#include "import/document/writer_version.h"

#include "core/narrow.h"
#include "core/text/ascii.h"
#include "core/text/numbers.h"
#include "import/state/document_settings.h"

namespace zk {
namespace {

constexpr std::u16string_view kApplicationPrefix = u"QZ_QEV ";

/// No earlier release wrote its version into the settings part.
constexpr std::uint32_t kFirstMajorInSettings = 24;
constexpr std::uint32_t kFirstBuildInSettings = 310;

/// Reads the four dotted numbers as far as they go; false when they break off.
bool ReadNumbers(std::u16string_view text, WriterVersion& version)
{
    for (std::size_t i = 0; i < version.size(); ++i) {
        if (i > 0 && !SkipPrefix(text, u"."))
            return false;
        const auto number = ParseDigits(TakeDigits(text));
        if (!number)
            return false;
        version[i] = Saturate<std::uint32_t>(*number);
    }
    return true;
}

} // namespace

void ParseProductVersion(std::u16string_view text, VersionSource source, DocumentSettings& settings)
{
    text = TrimSpaces(text);
    if (settings.writtenByThisFilter ||
        (source == VersionSource::kApplication && !SkipPrefix(text, kApplicationPrefix)))
        return;

    WriterVersion version{};
    const bool wellFormed = ReadNumbers(text, version);
    if (source == VersionSource::kSettings &&
        (version[0] < kFirstMajorInSettings || version[2] < kFirstBuildInSettings))
        return;

    settings.writtenByThisFilter = true;
    settings.writerVersion = wellFormed ? version : WriterVersion{};
}

} // namespace zk
