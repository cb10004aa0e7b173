/*
 * Brings the current paragraph and run formats in line with the styles. Outside tables a style's
 * complete formats are copied; inside, only its property lists are laid over the formats of the
 * cell. The styleApplied flag of the paragraph tells whether the default style is still due.
 */
#include "import/formats/style_applier.h"

#include "import/formats/current_formats.h"
#include "import/formats/style_sheet.h"
#include "import/state/story_state.h"

namespace zk {

void StyleApplier::BeginParagraphFormats(bool cellFormatsRestored)
{
    const bool haveFormats = story_.InTable() ? cellFormatsRestored : CopyStyleFormats(styles_.defaultParagraphStyle);
    if (!haveFormats)
        UseDocumentDefaults();
    // The style is set after either source of formats, and baseRun is copied last so that it
    // includes it.
    SetStyle(styles_.defaultParagraphStyle);
    formats_.baseRun = formats_.run;
    // In a table the default style is still due, and ApplyDefaultParagraphStyle adds it unless a
    // style comes first.
    story_.paragraph.styleApplied = !story_.InTable();
}

void StyleApplier::OnParagraphStyle(std::u16string_view id)
{
    const StyleIndex index = styles_.FindStyleById(id);
    if (index == kNoStyle)
        return ApplyDefaultParagraphStyle();
    story_.paragraph.styleApplied = true;
    if (story_.InTable())
        ApplyStyleLists(index, RunApplyMode::kToggle);
    else
        CopyStyleFormats(index);
}

void StyleApplier::ApplyDefaultParagraphStyle()
{
    // Keeps the lists from being applied twice.
    if (story_.paragraph.styleApplied)
        return;
    story_.paragraph.styleApplied = true;
    if (story_.InTable() && styles_.defaultParagraphStyle != kNoStyle)
        ApplyStyleLists(styles_.defaultParagraphStyle, RunApplyMode::kToggleKeepingSize);
}

void StyleApplier::ApplyRunStyle(std::u16string_view id, CharFormat& format) const
{
    const StyleIndex index = styles_.FindStyleById(id);
    if (index == kNoStyle)
        return;
    ApplyRunProperties(format, styles_[index].runList, RunApplyMode::kToggle);
    format.style = index;
}

bool StyleApplier::CopyStyleFormats(StyleIndex index)
{
    if (index == kNoStyle)
        return false;
    const StyleRecord& style = styles_[index];
    if (style.type != StyleType::kParagraph && style.type != StyleType::kTable)
        return false;
    formats_.paragraph = style.paragraph;
    formats_.run = style.run;
    // Must follow the copies, which overwrite the style index.
    SetStyle(index);
    return true;
}

void StyleApplier::CopyTableStyleFormats(const StyleRecord& style)
{
    formats_.paragraph = style.paragraph;
    formats_.run = style.run;
    if (const TableStylePart* part = style.FindPart(kWholeTable))
        ApplyTableStylePart(*part);
}

// Comes after CopyTableStyleFormats, which would replace its result. Where parts overlap, the one
// visited later wins.
void StyleApplier::ApplyTableStyleConditionalFormats(const StyleRecord& style, Flags<CnfStyle> regions)
{
    style.ForEachPart(regions, [this](CnfStyle, const TableStylePart& part) { ApplyTableStylePart(part); });
}

void StyleApplier::UseDocumentDefaults()
{
    formats_.paragraph = styles_.defaultParagraph;
    formats_.run = styles_.defaultRun;
}

void StyleApplier::SetStyle(StyleIndex index)
{
    formats_.paragraph.style = formats_.run.style = index;
}

// The index must not be kNoStyle; both callers check that.
void StyleApplier::ApplyStyleLists(StyleIndex index, RunApplyMode mode)
{
    ApplyParagraphProperties(formats_.paragraph, styles_[index].paragraphList);
    ApplyRunProperties(formats_.run, styles_[index].runList, mode);
    SetStyle(index);
}

void StyleApplier::ApplyTableStylePart(const TableStylePart& part)
{
    ApplyParagraphProperties(formats_.paragraph, part.paragraph);
    ApplyRunProperties(formats_.run, part.run, RunApplyMode::kAssign);
}

} // namespace zk
