/*
 * Converts the current paragraph and run formats into the values that the host can store, clamping
 * or merging what it has no room for. MapParagraphFormat writes into the shared CurrentFormats: it
 * clears the head of the host paragraph, then fills it step by step, with the tab stops last
 * because they read the indents and the direction set before. MakeRunAppearance leaves the formats
 * alone and returns its result, built on the font that the selector holds at that moment. Both get
 * their shading from ResolveShadingColor, which asks the theme before the colours in the record.
 */
#include "import/formats/host_format_maker.h"

#include "core/narrow.h"
#include "core/values/units.h"
#include "drawing/model/theme.h"
#include "import/formats/current_formats.h"
#include "import/formats/font_selector.h"
#include "import/formats/host_tab_stops.h"
#include "import/state/document_settings.h"
#include "import/state/sections.h"
#include "import/state/story_state.h"

#include <algorithm>
#include <cstdlib>

namespace zk {
namespace {

constexpr std::int64_t kMaxBaselineOffset = 960;

struct CarriedFlag {
    ParagraphFlag from;
    HostParagraphFlag to;
};

constexpr CarriedFlag kCarriedFlags[] = {
    {ParagraphFlag::kKeepLines, HostParagraphFlag::kKeepLines},
    {ParagraphFlag::kKeepNext, HostParagraphFlag::kKeepNext},
    {ParagraphFlag::kPageBreakBefore, HostParagraphFlag::kPageBreakBefore},
    {ParagraphFlag::kWidowControl, HostParagraphFlag::kWidowControl},
    {ParagraphFlag::kBidi, HostParagraphFlag::kRightToLeft},
};

struct CarriedBorder {
    BorderEdge edge;
    HostBorderFlag flag;
};

/// The host draws all sides alike; the first of these that is drawn gives the line.
constexpr CarriedBorder kCarriedBorders[] = {
    {BorderEdge::kTop, HostBorderFlag::kTop},
    {BorderEdge::kBottom, HostBorderFlag::kBottom},
    {BorderEdge::kLeft, HostBorderFlag::kLeft},
    {BorderEdge::kRight, HostBorderFlag::kRight},
};

/// A length that the host holds in 15 bits.
std::int16_t HostLength(std::int64_t twips)
{
    // A negative length becomes 0 and one above 32767 becomes 32767, which leaves the top bit of a
    // 16-bit field free.
    return Saturate<std::int16_t>(std::max<std::int64_t>(twips, 0));
}

bool IsKashida(Justification alignment)
{
    using enum Justification;
    return alignment == kLowKashida || alignment == kMediumKashida || alignment == kHighKashida;
}

HostAlignment AlignmentOf(const ParagraphFormat& format)
{
    using enum Justification;
    const Justification alignment = format.alignment;
    if (alignment == kCenter)
        return HostAlignment::kCenter;
    if (alignment == kBoth || alignment == kDistribute || alignment == kThaiDistribute || IsKashida(alignment))
        return HostAlignment::kJustified;
    const bool atEnd = alignment == kEnd || alignment == kRight;
    // A right-to-left paragraph swaps the sides: kLeft and kStart become right there, kRight and
    // kEnd become left.
    return atEnd != format.flags.Has(ParagraphFlag::kBidi) ? HostAlignment::kRight : HostAlignment::kLeft;
}

std::optional<HostAlignment> AlignmentOf(FrameXAlign alignment)
{
    switch (alignment) {
    case FrameXAlign::kCenter: return HostAlignment::kCenter;
    case FrameXAlign::kInside: return HostAlignment::kLeft;
    case FrameXAlign::kOutside:
    case FrameXAlign::kRight: return HostAlignment::kRight;
    default: return std::nullopt;
    }
}

void MapIndents(const ParagraphFormat& format, HostParagraphFormat& host)
{
    host.leftIndent = HostLength(format.indentStart);
    host.rightIndent = HostLength(format.indentEnd);
    // A hanging indent may not reach past the margin: with a left indent of 360, a first line of
    // -720 becomes -360. The limit is the host's clamped value, so leftIndent has to be set first.
    host.firstLineIndent = Saturate<std::int16_t>(std::max(format.firstLine, -host.leftIndent));
}

void MapLineSpacing(const ParagraphFormat& format, HostParagraphFormat& host)
{
    const std::int64_t line = format.line;
    const auto inTwips = static_cast<std::uint16_t>(HostLength(std::abs(line)) | kLineSpacingInTwips);
    // A negative height is exact whatever the rule says, so -300 is stored as 300 twips with the
    // exact flag.
    if (line < 0 || format.lineRule == LineRule::kExact) {
        host.lineSpacing = inTwips;
        host.flags.Set(HostParagraphFlag::kExactLineHeight);
    } else if (format.lineRule == LineRule::kAuto) {
        // Single spacing is 240 in the document, so 360 gives one and a half times
        // kSingleLineSpacing.
        host.lineSpacing = HostLength(MulDiv(line, kSingleLineSpacing, ParagraphFormat::kSingleLine));
    } else if (line > 0) {
        // An at-least height of 0 asks for nothing and leaves lineSpacing untouched.
        host.lineSpacing = inTwips;
    }
}

void MapBorderLine(const BorderSide& side, HostParagraphFormat& host)
{
    if (side.style == BorderStyle::kDouble || side.style == BorderStyle::kTriple) {
        host.borderFlags.Clear(HostBorderFlag::kSingleLine);
        host.borderFlags.Set(HostBorderFlag::kDoubleLine);
    }
    // The host gets the width of one line, so a double or triple border is not multiplied as in
    // BorderLineWidth. Size 4 gives 10 twips, or 20 when thick; size 0 is raised to
    // kThinnestBorder.
    const std::int64_t eighths = std::int64_t{side.size} * (side.style == BorderStyle::kThick ? 2 : 1);
    host.borderWidth = HostLength(std::max(EighthPointsToTwips(eighths), kThinnestBorder));
    host.borderDistance = Saturate<std::int16_t>(side.space);
    if (IsRgbColor(side.color))
        host.label.borderColor = side.color;
}

void MapBorders(const BorderSet& borders, HostParagraphFormat& host)
{
    // This value stands when no side is drawn or the line's colour is not RGB, since MapBorderLine
    // then does not write the field.
    host.label.borderColor = kHostAutoColor;
    for (const CarriedBorder& carried : kCarriedBorders) {
        const auto& side = borders[carried.edge];
        if (!side || !side->IsDrawn())
            continue;
        // Has to be tested before this side's own flag is set below; the other way round, no side
        // would ever hand on its line.
        if (!host.borderFlags.Has(kAnyBorderSide))
            MapBorderLine(*side, host);
        host.borderFlags.Set(carried.flag);
    }
    const auto& between = borders[BorderEdge::kInsideH];
    host.borderFlags.Set(HostBorderFlag::kNoneBetween, !between || !between->IsDrawn());
}

// Weighs each channel by the coverage, which must lie between 0 and 1000 for the result to fit a
// byte. A black pattern covering 250 of a white fill gives 255 * 750 / 1000 = 191 in each channel,
// with the fraction cut off.
Color MixShadingPattern(Color pattern, Color fill, int coverage)
{
    const auto mix = [&](auto channel) {
        const int sum = channel(pattern) * coverage + channel(fill) * (ShadingRecord::kSolid - coverage);
        return static_cast<std::uint8_t>(sum / ShadingRecord::kSolid);
    };
    return MakeColor(mix(RedOf), mix(GreenOf), mix(BlueOf));
}

Color ColorOr(Color color, Color fallback)
{
    return color == kNoColor ? fallback : color;
}

Flags<HostUnderline> UnderlineOf(Underline underline)
{
    switch (underline) {
    case Underline::kSingle:
    case Underline::kThick: return HostUnderline::kSingle;
    case Underline::kDouble: return HostUnderline::kDouble;
    case Underline::kWords: return {HostUnderline::kSingle, HostUnderline::kWordsOnly};
    default: return {};
    }
}

std::int64_t SizeInTwips(const CharFormat& format)
{
    return std::int64_t{format.IsComplexScript() ? format.complexSize : format.size} * kTwipsPerHalfPoint;
}

// Bold and italic, like the size, come from the complex-script settings when IsComplexScript
// holds. Underline and strike have one setting for both kinds of text, and a double strike ends up
// as a plain one.
void StyleFont(const CharFormat& format, HostFont& font)
{
    const bool complex = format.IsComplexScript();
    font.height = Saturate<std::int16_t>(-SizeInTwips(format));
    font.weight = format.flags.Has(complex ? RunFlag::kComplexBold : RunFlag::kBold) ? kBoldWeight : kNormalWeight;
    font.italic = format.flags.Has(complex ? RunFlag::kComplexItalic : RunFlag::kItalic);
    font.underline = UnderlineOf(format.underline);
    font.strikeOut = format.flags.Has({RunFlag::kStrike, RunFlag::kDoubleStrike});
}

std::int16_t BaselineOffset(const CharFormat& format)
{
    // Superscript and subscript shift the stated position by a quarter of the font size: at 20
    // half-points, superscript adds 50 twips.
    std::int64_t offset = std::int64_t{format.position} * kTwipsPerHalfPoint;
    if (format.verticalAlign == RunVerticalAlign::kSuperscript)
        offset += SizeInTwips(format) / 4;
    else if (format.verticalAlign == RunVerticalAlign::kSubscript)
        offset -= SizeInTwips(format) / 4;
    // The clamp comes before the cast, so the cast never cuts off bits.
    return static_cast<std::int16_t>(std::clamp(offset, -kMaxBaselineOffset, kMaxBaselineOffset));
}

} // namespace

bool IsDarkColor(Color background)
{
    // The weights of red, green and blue in the luminance, in 2^24ths.
    constexpr std::uint64_t kRed = 5036060, kGreen = 9886846, kBlue = 1920103;
    // The weights are scaled so that white comes out as 255. Pure blue gives 29 and is dark; pure
    // red gives 76 and is not.
    constexpr std::uint64_t kLightestDark = 60;
    const std::uint64_t luminance =
        (kRed * RedOf(background) + kGreen * GreenOf(background) + kBlue * BlueOf(background)) >> 24;
    return IsRgbColor(background) && luminance <= kLightestDark;
}

// Holds references, so all six objects must outlive the maker, and later calls see their state at
// that time. The window text colour alone is looked up once, here, with black as the fallback.
HostFormatMaker::HostFormatMaker(const StoryState& story, const SectionList& sections, const DocumentSettings& settings,
                                 const Theme& theme, CurrentFormats& formats, const FontSelector& fonts)
    : story_(story), sections_(sections), settings_(settings), theme_(theme), formats_(formats), fonts_(fonts),
      windowTextColor_(LookupSystemColor(u"windowText").value_or(kBlack))
{
}

void HostFormatMaker::MapParagraphFormat()
{
    const ParagraphFormat& format = formats_.paragraph;
    HostParagraphFormat& host = formats_.hostParagraph;
    // Assigning through the base class clears only the head; members outside it, such as the list
    // label, keep their values.
    static_cast<HostParagraphFormatHead&>(host) = {};
    for (const CarriedFlag& flag : kCarriedFlags)
        host.flags.Set(flag.to, format.flags.Has(flag.from));
    MapAlignment();
    MapIndents(format, host);
    MapSpacing();
    MapLineSpacing(format, host);
    MapBorders(format.borders, host);
    host.label.shadingColor = ResolveShadingColor(format.shading, kHostNoColor);
    MapTabStops();
}

RunAppearance HostFormatMaker::MakeRunAppearance() const
{
    const CharFormat& format = formats_.run;
    RunAppearance run{fonts_.CurrentFont(), BaselineOffset(format), format.color, format.highlight};
    StyleFont(format, run.font);
    if (IsRealLanguage(fonts_.State().language))
        run.language = fonts_.State().language;
    if (format.color == kNoColor)
        run.textColor = theme_.ResolveThemeColor(format.themeColor).value_or(kHostAutoColor);
    // A highlight wins over the shading. Without one, text that is still automatic turns white on
    // a dark shading, except while styles are being read; a stated or theme colour stays as it is.
    if (format.highlight == kNoColor) {
        run.backgroundColor = ResolveShadingColor(format.shading, kHostNoColor);
        if (run.textColor == kHostAutoColor && !story_.readingStyles && IsDarkColor(run.backgroundColor))
            run.textColor = kWhite;
    }
    return run;
}

Color HostFormatMaker::ResolveShadingColor(const ShadingRecord& shading, Color fallback) const
{
    if (!shading.coverage)
        return fallback;
    const Color fill = theme_.ResolveThemeColor(shading.themeFill).value_or(shading.fill);
    // With no coverage the pattern colour plays no part: the fill alone is shown, or the fallback
    // if there is none.
    if (shading.coverage == 0)
        return ColorOr(fill, fallback);
    // A pattern without a theme colour or a colour of its own is drawn in the window text colour.
    const Color pattern =
        theme_.ResolveThemeColor(shading.themeColor).value_or(ColorOr(shading.color, windowTextColor_));
    if (shading.coverage == ShadingRecord::kSolid)
        return pattern;
    // A partial pattern needs something to mix with, so a missing fill counts as white here and
    // not as the fallback.
    return MixShadingPattern(pattern, ColorOr(fill, kWhite), *shading.coverage);
}

void HostFormatMaker::MapAlignment()
{
    const ParagraphFormat& format = formats_.paragraph;
    HostAlignment alignment = AlignmentOf(format);
    // A framed page number takes the alignment of its frame; where that maps to nothing, the
    // paragraph's own stays.
    if (story_.paragraph.framedPageNumber && format.frame && format.frame->xAlign)
        alignment = AlignmentOf(*format.frame->xAlign).value_or(alignment);
    formats_.hostParagraph.SetAlignment(alignment);
    // Follows the paragraph's own alignment even when the frame has decided the one above.
    formats_.hostParagraph.flags.Set(HostParagraphFlag::kKashida, IsKashida(format.alignment));
}

void HostFormatMaker::MapSpacing()
{
    const ParagraphFormat& format = formats_.paragraph;
    // Automatic spacing gives 0 only when both the paragraph's flag and the document setting are
    // on; otherwise the stated twips count.
    const auto space = [&](std::int32_t twips, ParagraphFlag automatic) {
        return HostLength(format.flags.Has(automatic) && settings_.htmlParagraphAutoSpacing ? 0 : twips);
    };
    formats_.hostParagraph.spaceBefore = space(format.spaceBefore, ParagraphFlag::kBeforeAutospacing);
    formats_.hostParagraph.spaceAfter = space(format.spaceAfter, ParagraphFlag::kAfterAutospacing);
}

void HostFormatMaker::MapTabStops()
{
    HostParagraphFormat& host = formats_.hostParagraph;
    const bool inStory = !story_.readingStyles;
    // Outside the main text, or while there is no section, the text does not count as being in
    // columns, and Current() is not asked.
    const bool inColumns = story_.InMainText() && !sections_.Empty() && sections_.Current().columnCount != 1;
    // The right edge uses the host's clamped right indent, so MapIndents must have run. While
    // styles are being read, inStory turns off the binding to that edge, the stop at the indent
    // and the filling with defaults.
    const TabRules rules{.defaultInterval = settings_.defaultTabInterval,
                         .rightEdge = story_.availableWidth - host.rightIndent,
                         .bindsToRightEdge = inStory && !inColumns && !story_.InTable(),
                         .pullsInside = story_.InHeaderFooter(),
                         .indentIsStop = inStory && settings_.hangingIndentIsTabStop,
                         .fillsWithDefaults = inStory,
                         .afterListLabel = story_.paragraph.listLabelComputed,
                         .inTable = story_.InTable()};
    host.tabs = MakeHostTabStops(formats_.paragraph.tabs, host, rules);
}

} // namespace zk
