#include "core/text/charsets.h"

#include "platform/code_pages.h"

#include <algorithm>

namespace zk {
namespace {

constexpr CharsetEntry kCharsets[] = {
    {kWesternCodePage, kWesternCsb, Charset::kAnsi},
    {1250, 0x2, Charset::kEastEurope},
    {1251, 0x4, Charset::kRussian},
    {1253, 0x8, Charset::kGreek},
    {1254, 0x10, Charset::kTurkish},
    {1255, 0x20, Charset::kHebrew},
    {1256, 0x40, Charset::kArabic},
    {1257, 0x80, Charset::kBaltic},
    {1258, 0x100, Charset::kVietnamese},
    {874, 0x10000, Charset::kThai},
    {932, 0x20000, Charset::kShiftJis},
    {936, 0x40000, Charset::kGb2312},
    {949, 0x80000, Charset::kHangul},
    {950, 0x100000, Charset::kBig5},
    {1361, 0x200000, Charset::kJohab},
    {10000, 0x20000000, Charset::kMac},
    {kSymbolCodePage, kSymbolCsb, Charset::kSymbol},
    {kSystemCodePage, 0, Charset::kDefault},
};

struct ScriptRange {
    char16_t first;
    char16_t last;
    Charset charset;
};

constexpr ScriptRange kRightToLeftRanges[] = {
    {0x0590, 0x05FF, Charset::kHebrew}, {0x0600, 0x077F, Charset::kArabic}, {0x08A0, 0x08FF, Charset::kArabic},
    {0xFB1D, 0xFB4F, Charset::kHebrew}, {0xFB50, 0xFDCF, Charset::kArabic}, {0xFDF0, 0xFDFF, Charset::kArabic},
    {0xFE70, 0xFEFE, Charset::kArabic},
};

template <class Predicate>
std::optional<CharsetEntry> FirstEntry(Predicate matches)
{
    const auto found = std::ranges::find_if(kCharsets, matches);
    return found == std::end(kCharsets) ? std::nullopt : std::optional(*found);
}

} // namespace

std::optional<CharsetEntry> CharsetEntryFromCharset(Charset charset)
{
    return FirstEntry([&](const CharsetEntry& entry) { return entry.charset == charset; });
}

std::optional<CharsetEntry> CharsetEntryFromCsb(std::uint32_t bits)
{
    return FirstEntry([&](const CharsetEntry& entry) { return (entry.csb & bits) != 0; });
}

CodePage CodePageFromCharset(Charset charset)
{
    return CharsetEntryFromCharset(charset).value_or(CharsetEntry{}).codePage;
}

std::uint32_t CsbFromCodePage(CodePage codePage)
{
    const auto found = FirstEntry([&](const CharsetEntry& entry) { return entry.codePage == codePage; });
    return found ? found->csb & ~kSymbolCsb : 0;
}

std::uint32_t InstalledCsbMask()
{
    std::uint32_t mask = 0;
    for (const CharsetEntry& entry : kCharsets) {
        if (platform::HasCodePage(entry.codePage))
            mask |= entry.csb;
    }
    return mask & ~kSymbolCsb;
}

std::optional<Charset> RightToLeftCharset(char16_t unit)
{
    for (const ScriptRange& range : kRightToLeftRanges) {
        if (unit < range.first)
            break;
        if (unit <= range.last)
            return range.charset;
    }
    return std::nullopt;
}

} // namespace zk
