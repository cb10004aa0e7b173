// What a style, a numbering level or a part of a table style says, kept to be laid over formats later. Of a property
// that is stated twice only the outcome is kept, so a list does not grow with the chain of styles that it inherits.
#pragma once

#include "import/formats/format_records.h"

#include <cstdint>
#include <optional>

namespace zk {

/// A sequence of on/off statements, reduced to what it does to a set of flags.
template <class Bit>
class FlagChanges {
public:
    void Set(Bit bit, bool on)
    {
        stated_.Set(bit);
        on_.Set(bit, on);
        inverted_.Set(bit, on && !inverted_.Has(bit));
        if (!on)
            cleared_.Set(bit);
    }

    /// Whether any of the bits is spoken of.
    bool States(Flags<Bit> bits) const { return stated_.Has(bits); }

    /// Adds the statements of `later` behind these.
    void Append(const FlagChanges& later)
    {
        stated_.Set(later.stated_);
        cleared_.Set(later.cleared_);
        on_ = later.Assigned(on_);
        inverted_ = later.Toggled(inverted_);
    }

    /// "Off" clears a flag. "On" sets it, but inverts one of the `toggles`.
    void ApplyTo(Flags<Bit>& flags, Flags<Bit> toggles = {}) const
    {
        const Flags<Bit> toggled = Toggled(flags) & toggles;
        flags = Assigned(flags);
        flags.Clear(toggles);
        flags.Set(toggled);
    }

private:
    Flags<Bit> Assigned(Flags<Bit> flags) const
    {
        flags.Clear(stated_);
        return flags | on_;
    }

    Flags<Bit> Toggled(Flags<Bit> flags) const
    {
        flags.Clear(cleared_);
        return Flags<Bit>::FromWord(flags.ToWord() ^ inverted_.ToWord());
    }

    Flags<Bit> stated_;
    Flags<Bit> on_;       ///< The last statement is "on".
    Flags<Bit> cleared_;  ///< Some statement is "off".
    Flags<Bit> inverted_; ///< An odd number of "on" follows the last "off".
};

/// The members are those of ParagraphFormat.
struct ParagraphPropertyList {
    FlagChanges<ParagraphFlag> flags;
    std::optional<std::int32_t> numberingId;
    std::optional<std::int32_t> numberingLevel;

    std::optional<std::int32_t> spaceBefore;
    std::optional<std::int32_t> spaceAfter;
    std::optional<std::int32_t> linesBefore;
    std::optional<std::int32_t> linesAfter;
    std::optional<std::int32_t> line;
    std::optional<LineRule> lineRule;

    std::optional<std::int32_t> indentStart;
    std::optional<std::int32_t> indentEnd;
    std::optional<std::int32_t> firstLine;
    std::optional<std::int32_t> startChars;
    std::optional<std::int32_t> endChars;
    std::optional<std::int32_t> firstLineChars;

    std::optional<Justification> alignment;
    std::optional<TextDirection> textDirection;
    std::optional<TextAlignment> textAlignment;
    std::optional<TightWrap> tightWrap;
    std::optional<std::int32_t> outlineLevel;
    std::optional<std::int32_t> divId;
    std::optional<Flags<CnfStyle>> conditionalFlags;

    BorderSet borders;
    std::optional<ShadingRecord> shading;
    TabStops tabs; ///< Those that clear a stop included.
};

/// The members are those of CharFormat.
struct RunPropertyList {
    FlagChanges<RunFlag> flags;
    std::optional<std::int32_t> size;
    std::optional<std::int32_t> complexSize;
    std::optional<std::int32_t> position;
    std::optional<Color> highlight;
    std::optional<Color> color;
    std::optional<ThemeColorRef> themeColor;
    std::optional<FontHint> hint;
    std::optional<Underline> underline;
    std::optional<RunVerticalAlign> verticalAlign;
    std::optional<LanguageId> language;
    std::optional<LanguageId> eastAsiaLanguage;
    std::optional<LanguageId> bidiLanguage;
    PerFontSlot<std::optional<FontIndex>> fonts; ///< One that is set also puts an earlier theme font out of force.
    PerFontSlot<std::optional<ThemeFont>> themeFonts;
    std::optional<ShadingRecord> shading;
};

/// Twips; a margin in any other unit is 0.
struct CellMarginList {
    std::optional<std::int32_t> left;
    std::optional<std::int32_t> top;
    std::optional<std::int32_t> right;
    std::optional<std::int32_t> bottom;
};

// The numbers and widths of the three table lists are as the document states them: neither clamped nor normalised.
// What the host cannot show is not kept: the layout rule, the shading of a whole table, the columns after a row.

struct TablePropertyList {
    std::optional<bool> rightToLeft;
    std::optional<Justification> alignment;
    std::optional<Flags<TblLook>> look;
    std::optional<std::int32_t> columnBandSize; ///< Above 0.
    std::optional<std::int32_t> rowBandSize;    ///< Above 0.
    std::optional<WidthRecord> indent;
    std::optional<WidthRecord> width;
    BorderSet borders;
    CellMarginList margins;
};

struct RowHeight {
    LineRule rule = LineRule::kAtLeast;
    std::int32_t value = 0;
};

struct RowPropertyList {
    std::optional<bool> cantSplit;
    std::optional<bool> header;
    std::optional<Justification> alignment;
    std::optional<std::int32_t> gridBefore;
    std::optional<RowHeight> height;
    std::optional<WidthRecord> widthBefore;
};

enum class CellMerge : std::uint8_t { kContinue, kRestart };
enum class CellAlignment : std::uint8_t { kBoth, kBottom, kCenter, kTop };

struct CellPropertyList {
    std::optional<std::int32_t> gridSpan;
    std::optional<CellMerge> horizontalMerge;
    std::optional<CellMerge> verticalMerge;
    std::optional<CellAlignment> verticalAlign; ///< An unknown one reads as top.
    std::optional<WidthRecord> width;
    std::optional<ShadingRecord> shading;
    BorderSet borders;
    CellMarginList margins;
};

/// Stores the value when there is one.
template <class Target, class Value>
constexpr void AssignIfSet(Target& target, const std::optional<Value>& value)
{
    if (value)
        target = *value;
}

/// Sets the stop, or removes the one that it clears.
void InsertTabStop(ParagraphFormat& format, TabStop stop);
void InsertTabStop(ParagraphPropertyList& list, TabStop stop);

void ApplyParagraphProperties(ParagraphFormat& format, const ParagraphPropertyList& list);

enum class RunApplyMode {
    kAssign,
    kToggle,            ///< Switching bold, italic, caps, strike or vanish on inverts it.
    kToggleKeepingSize, ///< Besides, 12 points replace only the initial size: a table style's size stays.
};

void ApplyRunProperties(CharFormat& format, const RunPropertyList& list, RunApplyMode mode);

/// Makes `list` do what `base` followed by itself did.
void InheritProperties(ParagraphPropertyList& list, const ParagraphPropertyList& base);
void InheritProperties(RunPropertyList& list, const RunPropertyList& base);

} // namespace zk
