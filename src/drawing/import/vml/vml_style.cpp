/*
 * Splits a style into declarations, looks each name up as a Property and applies the value to the
 * shape. Alignments, references, percentages, wrap distances and stacking are written at once.
 * Left, top, width and height are gathered in the StyleReader, starting from the box the shape
 * already has, and written together at the end. So a second style read into the same shape, such
 * as that of its text box, changes just what it names.
 */
#include "drawing/import/vml/vml_style.h"

#include "core/text/numbers.h"
#include "core/text/vocabulary.h"
#include "core/values/css_values.h"
#include "drawing/model/shape.h"

namespace zk {
namespace {

enum class Property {
    kLeft,
    kTop,
    kWidth,
    kHeight,
    kPosition,
    kZIndex,
    kHorizontal,
    kHorizontalRelative,
    kLeftPercent,
    kVertical,
    kVerticalRelative,
    kTopPercent,
    kWidthPercent,
    kWidthRelative,
    kHeightPercent,
    kHeightRelative,
    kWrapLeft,
    kWrapTop,
    kWrapRight,
    kWrapBottom,
};

// Names that share a Property override each other by position: `left:0;margin-left:12pt` ends with
// a left of 12pt.
constexpr auto kProperties = MakeVocabulary<Property>({
    {u"height", Property::kHeight},
    {u"left", Property::kLeft},
    {u"margin-left", Property::kLeft},
    {u"margin-top", Property::kTop},
    {u"mso-height-percent", Property::kHeightPercent},
    {u"mso-height-relative", Property::kHeightRelative},
    {u"mso-left-percent", Property::kLeftPercent},
    {u"mso-position-horizontal", Property::kHorizontal},
    {u"mso-position-horizontal-relative", Property::kHorizontalRelative},
    {u"mso-position-vertical", Property::kVertical},
    {u"mso-position-vertical-relative", Property::kVerticalRelative},
    {u"mso-top-percent", Property::kTopPercent},
    {u"mso-width-percent", Property::kWidthPercent},
    {u"mso-width-relative", Property::kWidthRelative},
    {u"mso-wrap-distance-bottom", Property::kWrapBottom},
    {u"mso-wrap-distance-left", Property::kWrapLeft},
    {u"mso-wrap-distance-right", Property::kWrapRight},
    {u"mso-wrap-distance-top", Property::kWrapTop},
    {u"position", Property::kPosition},
    {u"top", Property::kTop},
    {u"width", Property::kWidth},
    {u"z-index", Property::kZIndex},
});

// Both axes share one enumeration of start and end, so `left` here and `top` below give the same
// value, as do their `from-` forms.
constexpr auto kHorizontalAlignments = MakeVocabulary<ShapeAlignment>({
    {u"absolute", ShapeAlignment::kAbsolute},
    {u"center", ShapeAlignment::kCenter},
    {u"from-left", ShapeAlignment::kStart},
    {u"inside", ShapeAlignment::kInside},
    {u"left", ShapeAlignment::kStart},
    {u"outside", ShapeAlignment::kOutside},
    {u"right", ShapeAlignment::kEnd},
});

constexpr auto kVerticalAlignments = MakeVocabulary<ShapeAlignment>({
    {u"absolute", ShapeAlignment::kAbsolute},
    {u"bottom", ShapeAlignment::kEnd},
    {u"center", ShapeAlignment::kCenter},
    {u"from-top", ShapeAlignment::kStart},
    {u"inside", ShapeAlignment::kInside},
    {u"outside", ShapeAlignment::kOutside},
    {u"top", ShapeAlignment::kStart},
});

constexpr auto kHorizontalReferences = MakeVocabulary<HorizontalReference>({
    {u"char", HorizontalReference::kCharacter},
    {u"inner-margin-area", HorizontalReference::kInsideMargin},
    {u"left-margin-area", HorizontalReference::kLeftMargin},
    {u"margin", HorizontalReference::kMargin},
    {u"outer-margin-area", HorizontalReference::kOutsideMargin},
    {u"page", HorizontalReference::kPage},
    {u"right-margin-area", HorizontalReference::kRightMargin},
    {u"text", HorizontalReference::kColumn},
});

// `text` means the paragraph here but the column for the horizontal axis, and `char` is taken as
// the line, so the two vocabularies can't be merged.
constexpr auto kVerticalReferences = MakeVocabulary<VerticalReference>({
    {u"bottom-margin-area", VerticalReference::kBottomMargin},
    {u"char", VerticalReference::kLine},
    {u"inner-margin-area", VerticalReference::kInsideMargin},
    {u"line", VerticalReference::kLine},
    {u"margin", VerticalReference::kMargin},
    {u"outer-margin-area", VerticalReference::kOutsideMargin},
    {u"page", VerticalReference::kPage},
    {u"text", VerticalReference::kParagraph},
    {u"top-margin-area", VerticalReference::kTopMargin},
});

constexpr auto kWidthReferences = MakeVocabulary<SizeReference>({
    {u"inner-margin-area", SizeReference::kInsideMargin},
    {u"left-margin-area", SizeReference::kStartMargin},
    {u"margin", SizeReference::kMargin},
    {u"outer-margin-area", SizeReference::kOutsideMargin},
    {u"page", SizeReference::kPage},
    {u"right-margin-area", SizeReference::kEndMargin},
});

// SizeReference serves both axes: the start margin is the top one for a height and the left one
// for a width.
constexpr auto kHeightReferences = MakeVocabulary<SizeReference>({
    {u"bottom-margin-area", SizeReference::kEndMargin},
    {u"inner-margin-area", SizeReference::kInsideMargin},
    {u"margin", SizeReference::kMargin},
    {u"outer-margin-area", SizeReference::kOutsideMargin},
    {u"page", SizeReference::kPage},
    {u"top-margin-area", SizeReference::kStartMargin},
});

// Both are views into the style text and hold only as long as that text does.
struct Declaration {
    std::u16string_view name;
    std::u16string_view value;
};

/// Removes the text up to and with the delimiter, or all of it, and returns what stood before the delimiter.
std::u16string_view TakeUntil(std::u16string_view& text, char16_t delimiter)
{
    // Without the delimiter, find gives npos and substr takes the whole text; the min below then
    // keeps remove_prefix from going one past the end.
    const std::u16string_view taken = text.substr(0, text.find(delimiter));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

std::optional<Declaration> TakeDeclaration(std::u16string_view& style)
{
    // Only a colon ends the name. In `foo;width:5pt` the name is `foo;width`, which is unknown, so
    // the width is lost with it.
    const std::u16string_view name = TrimSpaces(TakeUntil(style, u':'));
    // The blanks have to go first, or a quote behind them would not be seen as the first
    // character.
    style.remove_prefix(std::min(style.find_first_not_of(u' '), style.size()));

    std::u16string_view value;
    if (style.starts_with(u'"') || style.starts_with(u'\'')) {
        const char16_t quote = style.front();
        style.remove_prefix(1);
        value = TrimSpaces(TakeUntil(style, quote));
        // A quoted value may hold semicolons, so the rest up to the real one is thrown away
        // separately: `a:"x;y" z;b:1` gives `x;y` and leaves `b:1`.
        TakeUntil(style, u';');
    } else {
        value = TrimSpaces(TakeUntil(style, u';'));
    }
    // An exhausted style gives an empty name, which is what stops the loop in Read. An empty value
    // stops it too: after `width:;` a height is no longer read.
    return name.empty() || value.empty() ? std::nullopt : std::optional(Declaration{name, value});
}

template <class Target, class Words>
void AssignWord(Target& target, const Words& vocabulary, std::u16string_view value)
{
    // An unknown word leaves the target as it was.
    if (const auto found = vocabulary.Find(value))
        target = *found;
}

template <class Axis, class Words>
void SetAlignment(Axis& axis, const Words& vocabulary, std::u16string_view value)
{
    if (const auto alignment = vocabulary.Find(value)) {
        axis.alignment = alignment;
        // An axis is placed either by alignment or by percentage. Each setter clears the other, so
        // the later declaration decides.
        axis.percentage.reset();
    }
}

/// A style counts tenths of a percent. True when it gives a percentage.
bool SetPercentage(std::optional<std::int32_t>& percentage, std::u16string_view value)
{
    constexpr std::int32_t kLimit = 10000;
    constexpr std::int32_t kNoPercentage = -10001;
    const std::int32_t tenths = ParseCssLength(value, 0, 0, CssUnit::kNumber);
    // This value takes back a percentage given earlier. It also lies outside the limit, so the
    // function goes on to return false, and SetPercentPosition leaves the alignment alone.
    if (tenths == kNoPercentage)
        percentage.reset();
    if (tenths < -kLimit || tenths > kLimit)
        return false;
    // A value of 500 is 50 percent, stored as 500 tenths of kOnePercent. The limit, which is
    // inclusive, allows 1000 percent either way.
    percentage = tenths * (kOnePercent / 10);
    return true;
}

template <class Axis>
void SetPercentPosition(Axis& axis, std::u16string_view value)
{
    if (SetPercentage(axis.percentage, value))
        axis.alignment.reset();
}

void SetPosition(CFIShape& shape, std::u16string_view value)
{
    const bool isStatic = value == u"static";
    // Members of a group take their place from the group, and values other than these two change
    // nothing.
    if (shape.depth > 1 || (!isStatic && value != u"absolute"))
        return;
    // The old placement is cleared before the new one is set, so that of kInline and kFloating
    // exactly one is on afterwards.
    shape.flags.Clear({ShapeFlag::kAsCharacter, ShapeFlag::kContentRoot});
    shape.flags.Set(ShapeFlag::kInline, isStatic);
    shape.flags.Set(ShapeFlag::kFloating, !isStatic);
}

void SetZIndex(CFIShape& shape, std::int32_t index)
{
    // What VML subtracts from DrawingML's height of an object that lies behind the text.
    constexpr std::int32_t kBehindTextBias = 0x1E000000;
    // An index of -251658240 becomes 503316480 - 251658240 = 251658240, and -1 becomes 503316479.
    // One below the negated bias is kept as it is, since adding the bias would still leave it
    // negative.
    shape.zOrder = index < 0 && index >= -kBehindTextBias ? index + kBehindTextBias : index;
    // Tested on the index as given, because the stored order may be positive by now.
    if (index < 0)
        shape.flags.Set(ShapeFlag::kBehindText);
}

class StyleReader {
public:
    StyleReader(CFIShape& shape, platform::ScreenDpi dpi) : shape_(shape), dpi_(dpi) {}

    void Read(std::u16string_view style)
    {
        // TakeDeclaration shortens `style` on each turn, so the loop comes to an end.
        while (const auto declaration = TakeDeclaration(style)) {
            // `auto` is skipped like an unknown property, which keeps the value from an earlier
            // declaration or style.
            if (const auto property = kProperties.Find(declaration->name); property && declaration->value != u"auto")
                Apply(*property, declaration->value);
        }
        // The box is built at the origin and then moved, so a new left shifts the right edge too
        // instead of changing the width. A box from 10 to 110 with a left of 30 ends as 30 to 130,
        // whichever order the declarations have.
        shape_.box = {0, 0, width_, height_};
        shape_.box.MoveBy(left_, top_);
    }

private:
    /// The members of a group are measured in its own units.
    std::int32_t Length(std::u16string_view value, std::int32_t dpi) const
    {
        return ParseCssLength(value, dpi, 0, shape_.flags.Has(ShapeFlag::kChild) ? CssUnit::kNumber : CssUnit::kNone);
    }

    void SetWrapDistance(std::int32_t Box::*side, std::u16string_view value, std::int32_t dpi)
    {
        shape_.wrapDistances.*side = ParseCssLength(value, dpi, 0, CssUnit::kEmu);
    }

    void Apply(Property property, std::u16string_view value)
    {
        switch (property) {
        case Property::kLeft: left_ = Length(value, dpi_.x); return;
        case Property::kTop: top_ = Length(value, dpi_.y); return;
        case Property::kWidth: width_ = Length(value, dpi_.x); return;
        case Property::kHeight: height_ = Length(value, dpi_.y); return;
        case Property::kPosition: return SetPosition(shape_, value);
        case Property::kZIndex: return SetZIndex(shape_, ParseLeadingInt(value));
        case Property::kHorizontal: return SetAlignment(shape_.horizontal, kHorizontalAlignments, value);
        case Property::kVertical: return SetAlignment(shape_.vertical, kVerticalAlignments, value);
        case Property::kHorizontalRelative:
            return AssignWord(shape_.horizontal.reference, kHorizontalReferences, value);
        case Property::kVerticalRelative:
            // Goes through the shape's own setter, unlike the horizontal reference, which is
            // assigned directly.
            if (const auto reference = kVerticalReferences.Find(value))
                shape_.SetVerticalReference(reference);
            return;
        case Property::kLeftPercent: return SetPercentPosition(shape_.horizontal, value);
        case Property::kTopPercent: return SetPercentPosition(shape_.vertical, value);
        // The result is not needed: a size has no alignment that a percentage would replace.
        case Property::kWidthPercent: SetPercentage(shape_.relativeWidth.percentage, value); return;
        case Property::kHeightPercent: SetPercentage(shape_.relativeHeight.percentage, value); return;
        case Property::kWidthRelative: return AssignWord(shape_.relativeWidth.reference, kWidthReferences, value);
        case Property::kHeightRelative: return AssignWord(shape_.relativeHeight.reference, kHeightReferences, value);
        case Property::kWrapLeft: return SetWrapDistance(&Box::left, value, dpi_.x);
        case Property::kWrapTop: return SetWrapDistance(&Box::top, value, dpi_.y);
        case Property::kWrapRight: return SetWrapDistance(&Box::right, value, dpi_.x);
        case Property::kWrapBottom: return SetWrapDistance(&Box::bottom, value, dpi_.y);
        }
    }

    CFIShape& shape_;
    const platform::ScreenDpi dpi_;
    // These initialisers read `shape_`, so it has to stay declared above them.
    std::int32_t left_ = shape_.box.left;
    std::int32_t top_ = shape_.box.top;
    std::int32_t width_ = shape_.box.Width();
    std::int32_t height_ = shape_.box.Height();
};

} // namespace

void ParseVmlStyle(std::u16string_view style, CFIShape& shape, platform::ScreenDpi dpi)
{
    StyleReader(shape, dpi).Read(style);
}

} // namespace zk
