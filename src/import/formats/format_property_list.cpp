/*
 * Lays property lists over formats and over one another. Both uses share the LayOver() templates,
 * in which a stated value replaces the target's and an unstated one leaves it alone. Flags and run
 * sizes are left to the callers, because applying a list may toggle or hold back what inheriting
 * merely records. To inherit, a copy of the base takes the derived list on top and then replaces
 * it.
 */
#include "import/formats/format_property_list.h"

namespace zk {
namespace {

constexpr Flags<RunFlag> kToggles{RunFlag::kBold, RunFlag::kComplexBold, RunFlag::kItalic, RunFlag::kComplexItalic,
                                  RunFlag::kCaps, RunFlag::kStrike,      RunFlag::kVanish};

constexpr std::int32_t kTwelvePoints = 24;

/// All but the flags. The target is a format or another list.
template <class Target>
void LayOver(Target& target, const ParagraphPropertyList& list)
{
    AssignIfSet(target.numberingId, list.numberingId);
    AssignIfSet(target.numberingLevel, list.numberingLevel);
    AssignIfSet(target.spaceBefore, list.spaceBefore);
    AssignIfSet(target.spaceAfter, list.spaceAfter);
    AssignIfSet(target.linesBefore, list.linesBefore);
    AssignIfSet(target.linesAfter, list.linesAfter);
    AssignIfSet(target.line, list.line);
    AssignIfSet(target.lineRule, list.lineRule);
    AssignIfSet(target.indentStart, list.indentStart);
    AssignIfSet(target.indentEnd, list.indentEnd);
    AssignIfSet(target.firstLine, list.firstLine);
    AssignIfSet(target.startChars, list.startChars);
    AssignIfSet(target.endChars, list.endChars);
    AssignIfSet(target.firstLineChars, list.firstLineChars);
    AssignIfSet(target.alignment, list.alignment);
    AssignIfSet(target.textDirection, list.textDirection);
    AssignIfSet(target.textAlignment, list.textAlignment);
    AssignIfSet(target.tightWrap, list.tightWrap);
    AssignIfSet(target.outlineLevel, list.outlineLevel);
    AssignIfSet(target.divId, list.divId);
    AssignIfSet(target.conditionalFlags, list.conditionalFlags);
    AssignIfSet(target.shading, list.shading);
    target.borders.CopySetSides(list.borders);
    // Tab stops are not replaced as a whole: each is put in or cleared singly, and the target's
    // others stay.
    for (const TabStop& stop : list.tabs)
        InsertTabStop(target, stop);
}

/// All but the flags and the sizes.
template <class Target>
void LayOver(Target& target, const RunPropertyList& list)
{
    AssignIfSet(target.position, list.position);
    AssignIfSet(target.highlight, list.highlight);
    AssignIfSet(target.color, list.color);
    AssignIfSet(target.themeColor, list.themeColor);
    AssignIfSet(target.hint, list.hint);
    AssignIfSet(target.underline, list.underline);
    AssignIfSet(target.verticalAlign, list.verticalAlign);
    AssignIfSet(target.language, list.language);
    AssignIfSet(target.eastAsiaLanguage, list.eastAsiaLanguage);
    AssignIfSet(target.bidiLanguage, list.bidiLanguage);
    AssignIfSet(target.shading, list.shading);
    for (const FontSlot slot : kFontSlots) {
        AssignIfSet(target.fonts[slot], list.fonts[slot]);
        // A slot with a plain font but no theme font must pass on the empty value too, which
        // AssignIfSet() would skip; the target's old theme font would then still win over the new
        // font.
        if (list.fonts[slot] || list.themeFonts[slot])
            target.themeFonts[slot] = list.themeFonts[slot];
    }
}

void ApplySize(std::int32_t& size, std::optional<std::int32_t> stated, RunApplyMode mode)
{
    // Over a size of 20, a stated 24 is dropped in kToggleKeepingSize, but a stated 22 is taken.
    if (mode != RunApplyMode::kToggleKeepingSize || stated != kTwelvePoints || size == CharFormat::kInitialSize)
        AssignIfSet(size, stated);
}

} // namespace

void InsertTabStop(ParagraphFormat& format, TabStop stop)
{
    if (stop.kind == TabKind::kClear)
        format.tabs.Remove(stop.position);
    else
        format.tabs.Put(stop);
}

void InsertTabStop(ParagraphPropertyList& list, TabStop stop)
{
    // A clearing stop is stored like any other, because the stop that it removes may be in a
    // format that the list meets only later.
    list.tabs.Put(stop);
}

void ApplyParagraphProperties(ParagraphFormat& format, const ParagraphPropertyList& list)
{
    list.flags.ApplyTo(format.flags);
    LayOver(format, list);
}

void ApplyRunProperties(CharFormat& format, const RunPropertyList& list, RunApplyMode mode)
{
    // A bold format that meets a single "on" ends up not bold when toggling, but bold in kAssign.
    list.flags.ApplyTo(format.flags, mode == RunApplyMode::kAssign ? Flags<RunFlag>() : kToggles);
    ApplySize(format.size, list.size, mode);
    ApplySize(format.complexSize, list.complexSize, mode);
    LayOver(format, list);
}

void InheritProperties(ParagraphPropertyList& list, const ParagraphPropertyList& base)
{
    ParagraphPropertyList merged = base;
    // Appended, not applied: a single "on" in both lists cancels out when toggled later, yet still
    // sets the flag when assigned.
    merged.flags.Append(list.flags);
    LayOver(merged, list);
    list = merged;
}

void InheritProperties(RunPropertyList& list, const RunPropertyList& base)
{
    RunPropertyList merged = base;
    merged.flags.Append(list.flags);
    // No mode applies between lists: a stated 24 replaces the base's size, and kToggleKeepingSize
    // matters only once the merged list meets a format.
    AssignIfSet(merged.size, list.size);
    AssignIfSet(merged.complexSize, list.complexSize);
    LayOver(merged, list);
    list = merged;
}

} // namespace zk
