// The formats of paragraphs and runs in the document's own terms. They own nothing, so copying one is cheap.
// Lengths are twips unless said otherwise. Enumerations follow the alphabetical order of their names in a document.
#pragma once

#include "core/stored.h"
#include "core/values/border_style.h"
#include "core/values/color.h"
#include "drawing/model/theme_refs.h"
#include "import/fonts/run_fonts.h"
#include "package/xml/table_flags.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace zk {

struct BorderSide {
    BorderStyle style = BorderStyle::kNone;
    bool shadow = false;
    bool frame = false;
    std::int32_t size = 0; ///< Eighths of a point.
    std::int32_t space = 0;
    Color color = kNoColor;
    ThemeColorRef themeColor;

    bool IsDrawn() const { return style != BorderStyle::kNone && style != BorderStyle::kNil; }
};

/// In a paragraph the inside edges are "between" and "bar".
enum class BorderEdge : std::uint8_t { kTop, kLeft, kBottom, kRight, kInsideH, kInsideV };

/// A side of which nothing is said is absent, which is not the same as one whose style is "none".
class BorderSet {
public:
    std::optional<BorderSide>& operator[](BorderEdge edge) { return sides_[static_cast<std::size_t>(edge)]; }
    const std::optional<BorderSide>& operator[](BorderEdge edge) const
    {
        return sides_[static_cast<std::size_t>(edge)];
    }

    bool Empty() const;

    /// Takes over the sides that `other` has, and keeps the rest.
    void CopySetSides(const BorderSet& other);

private:
    std::array<std::optional<BorderSide>, 6> sides_;
};

inline constexpr std::int32_t kThinnestBorder = 5;

std::int32_t EighthPointsToTwips(std::int64_t eighths);

/// The width of a border's line. With `artInPoints`, the size of an art border counts whole points.
std::int32_t BorderLineWidth(const BorderSide& side, bool artInPoints);

struct ShadingRecord {
    static constexpr std::uint16_t kSolid = 1000;

    /// The thousandths of the area that the pattern covers. Stripes and grids count as 0. An unknown pattern has no
    /// value and shows nothing, not even the fill.
    std::optional<std::uint16_t> coverage = 0;
    Color color = kNoColor; ///< Of the pattern.
    Color fill = kNoColor;
    ThemeColorRef themeColor;
    ThemeColorRef themeFill;
};

enum class WidthType : std::uint8_t { kAuto, kDxa, kNil, kPct };

struct WidthRecord {
    static constexpr std::int32_t kOnePercent = 50;

    WidthType type = WidthType::kDxa;
    std::int32_t value = 0; ///< Twips, or fiftieths of a percent.

    /// 0 for a width of any other type.
    std::int32_t Twips() const { return type == WidthType::kDxa ? value : 0; }
};

/// In twips; a percentage is taken of `reference`. 0 for a width that is automatic or nil.
std::int32_t ResolveWidth(const WidthRecord& width, std::int32_t reference);

enum class TabKind : std::uint8_t { kBar, kCenter, kClear, kDecimal, kEnd, kLeft, kNum, kRight, kStart };

struct TabStop {
    static constexpr std::int32_t kMaxPosition = 32766;

    TabKind kind = TabKind::kLeft;
    std::int16_t position = 0;
};

/// Stops in ascending position, one at each. Only those nearest to the margin are kept, far more than a host shows.
class TabStops {
public:
    static constexpr std::size_t kCapacity = 128;

    const TabStop* begin() const { return stops_.data(); }
    const TabStop* end() const { return stops_.data() + count_; }

    /// Inserts the stop, or replaces the one at its position.
    void Put(TabStop stop);
    void Remove(std::int16_t position);

private:
    std::size_t LowerBound(std::int16_t position) const;

    std::array<TabStop, kCapacity> stops_{};
    std::uint16_t count_ = 0;
};

enum class Justification : std::uint8_t {
    kBoth,
    kCenter,
    kDistribute,
    kEnd,
    kHighKashida,
    kLeft,
    kLowKashida,
    kMediumKashida,
    kNumTab,
    kRight,
    kStart,
    kThaiDistribute,
};

enum class LineRule : std::uint8_t { kAtLeast, kAuto, kExact };
enum class TextAlignment : std::uint8_t { kAuto, kBaseline, kBottom, kCenter, kTop };
enum class TextDirection : std::uint8_t {
    kBtLr,
    kLr,
    kLrTb,
    kLrTbV,
    kLrV,
    kRl,
    kRlV,
    kTb,
    kTbLrV,
    kTbRl,
    kTbRlV,
    kTbV
};
enum class TightWrap : std::uint8_t { kAllLines, kFirstAndLastLine, kFirstLineOnly, kLastLineOnly, kNone };

enum class DropCap : std::uint8_t { kDrop, kMargin, kNone };
enum class FrameWrap : std::uint8_t { kAround, kAuto, kNone, kNotBeside, kThrough, kTight };
enum class FrameAnchor : std::uint8_t { kMargin, kPage, kText };
enum class FrameXAlign : std::uint8_t { kCenter, kInside, kLeft, kOutside, kRight };
enum class FrameYAlign : std::uint8_t { kBottom, kCenter, kInline, kInside, kOutside, kTop };

struct FrameProperties {
    std::int32_t lines = 1; ///< The height of a drop cap.
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t vSpace = 0;
    std::int32_t hSpace = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    DropCap dropCap = DropCap::kNone;
    FrameWrap wrap = FrameWrap::kAround;
    FrameAnchor hAnchor = FrameAnchor::kText;
    FrameAnchor vAnchor = FrameAnchor::kText;
    std::optional<FrameXAlign> xAlign;
    std::optional<FrameYAlign> yAlign;
    LineRule heightRule = LineRule::kAtLeast;
    bool anchorLock = false;
};

enum class ParagraphFlag : std::uint32_t {
    kKeepNext = 1 << 0,
    kKeepLines = 1 << 1,
    kPageBreakBefore = 1 << 2,
    kWidowControl = 1 << 3,
    kBidi = 1 << 4,
    kBeforeAutospacing = 1 << 5,
    kAfterAutospacing = 1 << 6,
    kContextualSpacing = 1 << 7,
    kSuppressLineNumbers = 1 << 8,
    kSuppressAutoHyphens = 1 << 9,
    kKinsoku = 1 << 10,
    kWordWrap = 1 << 11,
    kOverflowPunct = 1 << 12,
    kTopLinePunct = 1 << 13,
    kAutoSpaceDE = 1 << 14,
    kAutoSpaceDN = 1 << 15,
    kAdjustRightInd = 1 << 16,
    kSnapToGrid = 1 << 17,
    kMirrorIndents = 1 << 18,
    kSuppressOverlap = 1 << 19,
};

/// A position in the style sheet, counted from 1.
using StyleIndex = std::uint32_t;
inline constexpr StyleIndex kNoStyle = 0;

struct ParagraphFormat {
    static constexpr std::int32_t kSingleLine = 240;
    static constexpr std::int32_t kBodyTextLevel = 9;

    StyleIndex style = kNoStyle;
    Flags<ParagraphFlag> flags = ParagraphFlag::kWidowControl;
    std::int32_t numberingId = 0;
    std::int32_t numberingLevel = 0;

    std::int32_t spaceBefore = 0;
    std::int32_t spaceAfter = 0;
    std::int32_t linesBefore = 0; ///< Hundredths of a line.
    std::int32_t linesAfter = 0;
    std::int32_t line = kSingleLine; ///< With the automatic rule, 240ths of a line.
    LineRule lineRule = LineRule::kAuto;

    std::int32_t indentStart = 0;
    std::int32_t indentEnd = 0;
    std::int32_t firstLine = 0;  ///< Negative for a hanging indent.
    std::int32_t startChars = 0; ///< The same three in hundredths of a character.
    std::int32_t endChars = 0;
    std::int32_t firstLineChars = 0;

    Justification alignment = Justification::kLeft;
    std::optional<TextDirection> textDirection;
    TextAlignment textAlignment = TextAlignment::kBaseline;
    TightWrap tightWrap = TightWrap::kNone;
    std::int32_t outlineLevel = kBodyTextLevel;
    std::int32_t divId = 0;
    Flags<CnfStyle> conditionalFlags;

    std::optional<FrameProperties> frame;
    BorderSet borders;
    ShadingRecord shading;
    TabStops tabs;
};
static_assert(std::is_trivially_copyable_v<ParagraphFormat>);

enum class Underline : std::uint8_t {
    kDash,
    kDashDotDotHeavy,
    kDashDotHeavy,
    kDashLong,
    kDashLongHeavy,
    kDashedHeavy,
    kDotDash,
    kDotDotDash,
    kDotted,
    kDottedHeavy,
    kDouble,
    kNone,
    kSingle,
    kThick,
    kWave,
    kWavyDouble,
    kWavyHeavy,
    kWords,
};

enum class RunVerticalAlign : std::uint8_t { kBaseline, kSubscript, kSuperscript };

enum class RunFlag : std::uint16_t {
    kBold = 1 << 0,
    kItalic = 1 << 1,
    kComplexScript = 1 << 2,
    kComplexBold = 1 << 3,
    kComplexItalic = 1 << 4,
    kRightToLeft = 1 << 5,
    kCaps = 1 << 6,
    kStrike = 1 << 7,
    kDoubleStrike = 1 << 8,
    kVanish = 1 << 9,
    kSpecVanish = 1 << 10,
    kNoProof = 1 << 11,
};

/// Sizes and the position are half-points.
struct CharFormat {
    static constexpr std::int32_t kInitialSize = 20;

    StyleIndex style = kNoStyle; ///< The run's own style, else its paragraph's.
    std::int32_t size = kInitialSize;
    std::int32_t complexSize = kInitialSize;
    std::int32_t position = 0;
    Color highlight = kNoColor;
    Color color = kNoColor;
    ThemeColorRef themeColor;
    FontHint hint = FontHint::kDefault;
    Underline underline = Underline::kNone;
    RunVerticalAlign verticalAlign = RunVerticalAlign::kBaseline;
    Flags<RunFlag> flags;
    LanguageId language = kDefaultLanguage;
    LanguageId eastAsiaLanguage = kDefaultLanguage;
    LanguageId bidiLanguage = kDefaultLanguage;
    PerFontSlot<FontIndex> fonts;
    PerFontSlot<std::optional<ThemeFont>> themeFonts; ///< One that is set goes before the slot's own font.
    ShadingRecord shading;

    bool IsComplexScript() const { return flags.Has({RunFlag::kComplexScript, RunFlag::kRightToLeft}); }
};
static_assert(std::is_trivially_copyable_v<CharFormat>);

} // namespace zk
