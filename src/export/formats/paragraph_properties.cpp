/*
 * Compares a paragraph's state with that of its base style and writes the differences as children
 * of `w:pPr`. WriteParagraphProperties builds the base state with ParagraphState::FromFormat, and
 * the writer's Write calls one method for each group of properties. Where the paragraph lacks
 * something that the base has, an explicit off value is written, since leaving the element out
 * would let the style's setting through. Numbering is the exception to the comparison: it is
 * written whenever either side has a label.
 */
#include "export/formats/paragraph_properties.h"

#include "core/values/arithmetic.h"
#include "export/formats/style_sheet.h"
#include "export/formats/tab_stops.h"
#include "export/formats/values.h"

#include <algorithm>

namespace zk::exp {
namespace {

using enum HostParagraphFlag;
using Format = HostParagraphFormat;

constexpr int kSingleLine = 240; ///< `w:line` for single spacing.

struct BorderSide {
    HostBorderFlag bit;
    NameToken name;
};

// In the order in which the schema wants the children of `w:pBdr`; `w:between` follows them.
constexpr BorderSide kBorderSides[] = {{HostBorderFlag::kTop, w::top},
                                       {HostBorderFlag::kLeft, w::left},
                                       {HostBorderFlag::kBottom, w::bottom},
                                       {HostBorderFlag::kRight, w::right}};

// The flags that count when borders are compared; a difference in other flags does not cause them
// to be written.
constexpr Flags<HostBorderFlag> kBorderLook =
    kAnyBorderSide |
    Flags<HostBorderFlag>{HostBorderFlag::kSingleLine, HostBorderFlag::kDoubleLine, HostBorderFlag::kNoneBetween};

class ParagraphPropertiesWriter {
public:
    ParagraphPropertiesWriter(CQevDomNode pPr, const ParagraphState& state, const ParagraphState* baseState)
        : pPr_(pPr), state_(state), format_(state.format), baseState_(baseState),
          base_(baseState ? &baseState->format : nullptr)
    {
    }

    // The calls follow the sequence that the schema prescribes for the children of `w:pPr`, so a
    // new property has to go in at its proper place.
    void Write(std::optional<std::int64_t> textWidth) const
    {
        WriteFlag(w::keepNext, kKeepNext);
        WriteFlag(w::keepLines, kKeepLines);
        WriteFlag(w::pageBreakBefore, kPageBreakBefore);
        // Unlike the flags above, this is written without a base even when it is off, as an absent
        // element does not mean off.
        if (Differs(kAnyWidowControl))
            WriteValue(pPr_, w::widowControl, format_.flags.Has(kAnyWidowControl) ? "on" : "off");
        WriteNumbering();
        WriteBorders();
        if (!baseState_ || state_.shadingColor != baseState_->shadingColor)
            WriteShading(pPr_, state_.shadingColor);
        WriteTabStops(pPr_, format_, base_, textWidth);
        WriteFlag(w::bidi, kRightToLeft);
        WriteSpacing();
        WriteIndents();
        WriteAlignment();
    }

private:
    // Compares the two answers of Has, not the single bits of the set.
    bool Differs(Flags<HostParagraphFlag> flags) const
    {
        return !base_ || format_.flags.Has(flags) != base_->flags.Has(flags);
    }

    template <class Field>
    bool Differs(Field HostParagraphFormatHead::*field) const
    {
        return !base_ || format_.*field != base_->*field;
    }

    void WriteFlag(NameToken name, HostParagraphFlag flag) const
    {
        const bool on = format_.flags.Has(flag);
        // Without a base only a set flag is written; with one, a difference in either direction,
        // so that off can cancel the style's on.
        if (base_ ? Differs(flag) : on)
            WriteSwitch(pPr_, name, on);
    }

    void WriteNumbering() const
    {
        if (!HasLabel(format_) && !(base_ && HasLabel(*base_)))
            return;
        // When only the base has a label, the empty reference writes `w:numId` 0, which takes the
        // style's numbering away.
        const ListReference list = HasLabel(format_) ? state_.list : ListReference{};
        const CQevDomNode numPr = pPr_.AddChild(w::numPr);
        WriteValue(numPr, w::ilvl, list.level);
        WriteValue(numPr, w::numId, list.numId);
    }

    bool BordersDiffer() const
    {
        const bool hasBorders = format_.borderFlags.Has(kAnyBorderSide);
        // Without borders in the base, colour, width and distance are of no interest unless the
        // paragraph has borders itself.
        if (!base_ || !base_->borderFlags.Has(kAnyBorderSide))
            return hasBorders;
        return state_.borderColor != baseState_->borderColor ||
               (format_.borderFlags & kBorderLook) != (base_->borderFlags & kBorderLook) ||
               Differs(&Format::borderWidth) || Differs(&Format::borderDistance);
    }

    void WriteBorders() const
    {
        if (!BordersDiffer())
            return;
        const CQevDomNode borders = pPr_.AddChild(w::pBdr);
        const auto flags = format_.borderFlags;
        // Once anything differs, all four sides are written, the missing ones as "none", or those
        // of the base would show.
        for (const BorderSide& side : kBorderSides) {
            if (flags.Has(side.bit))
                WriteLine(borders, side.name);
            else
                WriteValue(borders, side.name, "none");
        }
        // A line between paragraphs needs both top and bottom. Otherwise "nil" cancels the one
        // that the base may have brought in.
        if (!flags.Has(HostBorderFlag::kNoneBetween) && flags.Has({HostBorderFlag::kTop, HostBorderFlag::kBottom}))
            WriteLine(borders, w::between);
        else if (base_ && base_->borderFlags.Has(kAnyBorderSide) &&
                 !base_->borderFlags.Has(HostBorderFlag::kNoneBetween))
            WriteValue(borders, w::between, "nil");
    }

    void WriteLine(CQevDomNode borders, NameToken side) const
    {
        const CQevDomNode line =
            WriteValue(borders, side, format_.borderFlags.Has(HostBorderFlag::kDoubleLine) ? "double" : "single");
        // A twip is a twentieth of a point, so a width of 15 twips amounts to 6 eighths. A width
        // of 0 leaves the attribute out.
        if (format_.borderWidth != 0)
            line.SetAttribute(w::sz, TwipsToEighthPoints(format_.borderWidth));
        line.SetAttribute(w::space, BorderSpace(format_.borderDistance))
            .SetAttribute(w::color, FormatColor(state_.borderColor));
    }

    void WriteSpacing() const
    {
        const bool before = Differs(&Format::spaceBefore);
        const bool after = Differs(&Format::spaceAfter);
        // The rule depends on the exact-height flag, so a change of the flag alone rewrites the
        // line spacing too.
        const bool line = Differs(&Format::lineSpacing) || Differs(kExactLineHeight);
        if (!before && !after && !line)
            return;
        const CQevDomNode spacing = pPr_.AddChild(w::spacing);
        // Negative distances are written as 0.
        if (before)
            spacing.SetAttribute(w::before, std::max<int>(format_.spaceBefore, 0));
        if (after)
            spacing.SetAttribute(w::after, std::max<int>(format_.spaceAfter, 0));
        // The marker in the value tells a height in twips from a multiple of single spacing;
        // subtracting it leaves the plain height.
        if (line && (format_.lineSpacing & kLineSpacingInTwips)) {
            spacing.SetAttribute(w::line, format_.lineSpacing - kLineSpacingInTwips)
                .SetAttribute(w::lineRule, format_.flags.Has(kExactLineHeight) ? "exact" : "atLeast");
        } else if (line) {
            // Scaled so that kSingleLineSpacing becomes 240; one and a half times as much becomes
            // 360.
            spacing.SetAttribute(w::line, MulDiv(format_.lineSpacing, kSingleLine, kSingleLineSpacing))
                .SetAttribute(w::lineRule, "auto");
        }
    }

    void WriteIndents() const
    {
        const bool left = Differs(&Format::leftIndent);
        const bool right = Differs(&Format::rightIndent);
        const bool firstLine = Differs(&Format::firstLineIndent);
        if (!left && !right && !firstLine)
            return;
        const CQevDomNode indents = pPr_.AddChild(w::ind);
        if (left)
            indents.SetAttribute(w::left, format_.leftIndent);
        if (right)
            indents.SetAttribute(w::right, format_.rightIndent);
        // The sign chooses the attribute, and the amount is written without it: -360 becomes
        // `w:hanging` 360, while 0 becomes `w:firstLine` 0.
        if (firstLine)
            indents.SetAttribute(format_.firstLineIndent < 0 ? w::hanging : w::firstLine,
                                 std::abs(format_.firstLineIndent));
    }

    void WriteAlignment() const
    {
        // The first test is true without a base, which keeps the last one from dereferencing null.
        // Direction counts even if the alignment is equal: host left is "left" in a left-to-right
        // base but "right" in a right-to-left paragraph.
        if (Differs(kRightToLeft) || Differs(kKashida) || format_.Alignment() != base_->Alignment())
            WriteValue(pPr_, w::jc, AlignmentName());
    }

    /// The host's left and right are those of the page; in a package they are where the line starts and ends.
    std::string_view AlignmentName() const
    {
        const bool mirrored = format_.flags.Has(kRightToLeft);
        switch (format_.Alignment()) {
        case HostAlignment::kCenter: return "center";
        case HostAlignment::kJustified: return format_.flags.Has(kKashida) ? "mediumKashida" : "both";
        case HostAlignment::kRight: return mirrored ? "left" : "right";
        default: return mirrored ? "right" : "left";
        }
    }

    CQevDomNode pPr_;
    const ParagraphState& state_;
    const Format& format_;
    // Null together with `base_`, so a check of either covers both.
    const ParagraphState* baseState_;
    const Format* base_; ///< The format of `baseState_`.
};

} // namespace

ParagraphState ParagraphState::FromFormat(const HostParagraphFormat& format)
{
    ParagraphState state;
    state.format = format;
    // The colours in the label are read only under this flag; otherwise both stay kNoColor. The
    // list reference is not filled in here.
    if (format.borderFlags.Has(HostBorderFlag::kDefault)) {
        const auto realOrNone = [](Color color) { return IsRgbColor(color) ? color : kNoColor; };
        state.borderColor = realOrNone(format.label.borderColor);
        state.shadingColor = realOrNone(format.label.shadingColor);
    }
    return state;
}

void ParagraphState::RemoveLabel()
{
    if (!HasLabel(format))
        return;
    format.label.kind = HostListKind::kNone;
    // A hanging first line made room for the label. With left 720 and first line -360 the text now
    // starts at 720 throughout; a positive first-line indent stays.
    if (format.firstLineIndent < 0)
        format.firstLineIndent = 0;
}

void WriteParagraphProperties(CQevDomNode pPr, const ParagraphState& paragraph, const StyleEntry* base,
                              std::optional<std::int64_t> textWidth)
{
    // Held in a local because the writer keeps only pointers and references to the states.
    const std::optional<ParagraphState> baseState =
        base ? std::optional(ParagraphState::FromFormat(base->record.paragraph)) : std::nullopt;
    ParagraphPropertiesWriter(pPr, paragraph, baseState ? &*baseState : nullptr).Write(textWidth);
}

} // namespace zk::exp
