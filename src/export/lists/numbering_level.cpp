/*
 * Turns the label of one paragraph or style into a level of a numbering definition.
 * MakeNumberingLevel first fills in what bullets and numbers share, then hands over to
 * DescribeBullet or DescribeNumber, either of which may enter fonts or texts into the caller's
 * pools. The level's look is compared to decide whether paragraphs share it, so what goes into the
 * look, and in what form, matters as much as the values. The Init functions build the filler
 * levels of a definition.
 */
#include "export/lists/numbering_level.h"

#include "core/text/code_pages.h"
#include "core/values/units.h"
#include "export/formats/run_format.h"

#include <algorithm>

namespace zk::exp {
namespace {

constexpr char16_t kSymbolArea = 0xF000;
constexpr int kUnsizedLabel = 24; ///< Half-points, for a label whose font gives no height.
constexpr char16_t kDefaultBullet = 0xF0B7;
// Other bits are masked out, so that looks which differ only in them still compare equal.
constexpr Flags<HostUnderline> kWrittenUnderlines{HostUnderline::kSingle, HostUnderline::kDouble,
                                                  HostUnderline::kWordsOnly};

/// Half-points of a height in twentieths of a point, to the nearest.
int LabelSize(std::int32_t twentieths)
{
    // Adding half the divisor rounds positive values only: 245 gives 25 and 244 gives 24. Callers
    // therefore pass heights above zero.
    return (twentieths + kTwipsPerHalfPoint / 2) / kTwipsPerHalfPoint;
}

/// The pool id of a host string, or else of the single character that stands in for one.
std::uint32_t MapLevelText(std::uint32_t id, char16_t single, const StringList& strings, StringList& levelTexts)
{
    constexpr char16_t kFirstCharacter = 2; // 0 and 1 both mean none
    // The text is cut before it is pooled, so texts that differ only beyond the limit get one id
    // and their looks can match.
    if (id != 0)
        return levelTexts.FindOrAdd(strings.GetAt(id).substr(0, kLongestLabelText));
    return single < kFirstCharacter ? 0 : levelTexts.FindOrAdd({&single, 1});
}

void MapLevelTextIds(LevelLook& look, const HostListAttributes& label, const StringList& strings,
                     StringList& levelTexts)
{
    look.prefix = MapLevelText(label.textBeforeId, label.charBefore, strings, levelTexts);
    look.suffixText = MapLevelText(label.textAfterId, label.charAfter, strings, levelTexts);
}

void DescribeNumber(NumberingLevel& level, const NumberingRequest& request, StringList& levelTexts)
{
    const HostListAttributes& label = request.paragraph.label;
    level.restart = label.flags.Has(HostListFlag::kRestart);
    level.outline = label.flags.Has(HostListFlag::kOutline);
    level.start = label.number;
    // The font stays outside the look, unlike a bullet's, so numbers that differ only in font
    // still have equal looks.
    level.font = request.fontIndex;
    MapLevelTextIds(level.look, label, request.strings, levelTexts);
    level.look.italic = request.font.italic != 0;
    level.look.strikeOut = request.font.strikeOut != 0;
    level.look.underline = (request.font.underline & kWrittenUnderlines).ToWord();
}

void SetBulletFont(NumberingLevel& level, FontIndex font, char16_t bullet, const FontList& fonts)
{
    level.font = font;
    level.look.bullet = fonts.At(font)->charset == Charset::kSymbol ? ToSymbolAreaChar(bullet) : bullet;
}

/// False when the label names a font that its strings do not hold.
bool DescribeBullet(NumberingLevel& level, const NumberingRequest& request, FontList& fonts)
{
    const HostListAttributes& label = request.paragraph.label;
    level.font = fonts.SymbolFont();
    // Until a named font replaces it, the bullet is a symbol font character: an ansiBullet of 0xB7
    // gives 0xF0B7.
    level.look.bullet = label.ansiBullet == 0 ? kDefaultBullet : static_cast<char16_t>(kSymbolArea + label.ansiBullet);
    if (label.bulletSize > 0)
        level.look.size = LabelSize(label.bulletSize);

    if (label.bulletFontId != 0 && label.bullet != 0) {
        if (!request.strings.Holds(label.bulletFontId))
            return false;
        // If the font cannot be added, the symbol font and the bullet chosen above stay.
        if (const FontIndex named = fonts.AddFontByName(request.strings.GetAt(label.bulletFontId)))
            SetBulletFont(level, named, label.bullet, fonts);
    }
    // Copied last, as SetBulletFont may have changed the font, and needed in the look to keep
    // equal characters of different fonts apart.
    level.look.bulletFont = level.font;
    return true;
}

NumberingLevels UnusedLevels(LevelLook look)
{
    constexpr int kIndentStep = 360;
    NumberingLevels levels;
    // The look's own level is the counter, so each copy carries its index. Level 0 is indented by
    // 360 and level 1 by 720, both hanging by 360.
    for (look.level = 0; look.level < kListLevelCount; ++look.level) {
        const int indent = kIndentStep * static_cast<int>(look.level + 1);
        levels[look.level] = {.look = look, .leftIndent = indent, .firstLineIndent = -kIndentStep};
    }
    return levels;
}

} // namespace

std::size_t LevelOf(const HostListAttributes& label)
{
    // Labels count levels from 1, so 3 becomes 2, while 0 and 1 both become 0.
    return std::clamp<std::size_t>(label.level, 1, kListLevelCount) - 1;
}

std::optional<NumberingLevel> MakeNumberingLevel(const NumberingRequest& request, FontList& fonts,
                                                 StringList& levelTexts)
{
    const HostParagraphFormat& paragraph = request.paragraph;
    const HostListAttributes& label = paragraph.label;
    NumberingLevel level{
        .look = {.level = LevelOf(label),
                 .kind = label.kind,
                 .suffix = label.suffix,
                 .size = request.font.height < 0 ? LabelSize(-request.font.height) : kUnsizedLabel,
                 .bold = request.font.weight >= kBoldWeight,
                 .color = request.color,
                 .background = request.background},
        .defined = true,
        .leftIndent = paragraph.leftIndent,
        .firstLineIndent = paragraph.firstLineIndent,
    };
    // With another suffix these stay zero, so that differing indents do not keep two looks apart.
    if (label.suffix == HostListSuffix::kTab)
        level.look.tabIndents = {level.leftIndent, level.firstLineIndent};

    if (level.IsBullet())
        return DescribeBullet(level, request, fonts) ? std::optional(level) : std::nullopt;
    // A bullet that is too deep was kept at the deepest level above, but a number that deep gets
    // no level.
    if (!IsNumbered(label.kind) || label.level > kListLevelCount)
        return std::nullopt;
    DescribeNumber(level, request, levelTexts);
    return level;
}

NumberingLevels InitBulletLevels()
{
    return UnusedLevels({.kind = HostListKind::kBullet, .bullet = kDefaultBullet});
}

NumberingLevels InitNumberedLevels(StringList& levelTexts)
{
    return UnusedLevels({.suffixText = levelTexts.FindOrAdd(u".")});
}

} // namespace zk::exp
