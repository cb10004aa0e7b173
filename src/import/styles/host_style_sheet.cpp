/*
 * Numbers the styles that belong in the host's sheet, makes a record of each and hands the sheet
 * to the document data. A default paragraph style must exist first, and the numbers must be given
 * before the first record is made, since records link to other styles by number. Each record is
 * made through the shared current formats: the style's own formats are loaded there before the
 * labeler, the font selector and the format maker are called.
 */
#include "import/styles/host_style_sheet.h"

#include "core/narrow.h"
#include "core/stream/doc_data.h"
#include "core/text/code_pages.h"
#include "core/text/numbers.h"
#include "import/formats/current_formats.h"
#include "import/formats/font_selector.h"
#include "import/formats/host_format_maker.h"
#include "import/formats/style_sheet.h"
#include "import/state/seams.h"
#include "import/state/story_state.h"

#include <set>

namespace zk {
namespace {

constexpr std::u16string_view kNormal = u"Normal";

/// The default paragraph style comes first, which is how the export knows it.
constexpr std::uint16_t kDefaultStyleNumber = 1;

Flags<HostRunProperty> StatedProperties(const RunPropertyList& list)
{
    Flags<HostRunProperty> mask;
    // Only the ASCII slot decides whether a face is stated; fonts for other slots do not count.
    mask.Set(HostRunProperty::kFace, list.fonts[FontSlot::kAscii] || list.themeFonts[FontSlot::kAscii]);
    mask.Set(HostRunProperty::kSize, list.size.has_value());
    mask.Set(HostRunProperty::kBold, list.flags.States(RunFlag::kBold));
    mask.Set(HostRunProperty::kItalic, list.flags.States(RunFlag::kItalic));
    mask.Set(HostRunProperty::kUnderline, list.underline.has_value());
    mask.Set(HostRunProperty::kStrikeOut, list.flags.States({RunFlag::kStrike, RunFlag::kDoubleStrike}));
    mask.Set(HostRunProperty::kPosition, list.position || list.verticalAlign);
    mask.Set(HostRunProperty::kColor, list.color || list.themeColor);
    mask.Set(HostRunProperty::kBackground, list.highlight || list.shading);
    return mask;
}

/// A character style keeps only what it states. One that states nothing is left whole.
void ClearUnstated(HostStyleRecord& record)
{
    // With an empty mask nothing is cleared; otherwise the fields of each property that the mask
    // lacks go back to their empty values.
    const auto clear = [&](HostRunProperty property, auto&... fields) {
        if (!record.runMask.Empty() && !record.runMask.Has(property))
            ((fields = {}), ...);
    };
    HostFont& font = record.font;
    clear(HostRunProperty::kFace, font.charset, font.pitchAndFamily, font.ansiFace, font.face);
    clear(HostRunProperty::kSize, font.height);
    clear(HostRunProperty::kBold, font.weight);
    clear(HostRunProperty::kItalic, font.italic);
    clear(HostRunProperty::kUnderline, font.underline);
    clear(HostRunProperty::kStrikeOut, font.strikeOut);
    clear(HostRunProperty::kPosition, record.baselineOffset);
    clear(HostRunProperty::kColor, record.textColor);
    clear(HostRunProperty::kBackground, record.backgroundColor);
}

} // namespace

void HostStyleSheetBuilder::BuildHostStyleSheet()
{
    if (styles_.defaultParagraphStyle == kNoStyle)
        AddDefaultParagraphStyle();
    const std::vector<const StyleRecord*> sheet = NumberStyles();

    ByteBlock entries;
    ByteWriter out(entries);
    StringList strings;
    for (const StyleRecord* style : sheet)
        WriteStyleEntry(out, MakeRecord(*style, strings), style->name);
    // Making the records has changed the font selector's state, so it is reset for what follows.
    fonts_.ResetState();

    docData_.SetEntries(Narrow<std::uint32_t>(sheet.size()), std::move(entries));
    docData_.strings = std::move(strings);
}

void HostStyleSheetBuilder::AddDefaultParagraphStyle()
{
    // These views point into the style names and are not used after styles_.Add, which may move
    // the records.
    std::set<std::u16string_view> taken;
    for (const StyleRecord& style : styles_)
        taken.insert(style.name);
    std::u16string name(kNormal);
    // With Normal and Normal1 taken, the new name is Normal2.
    for (int number = 1; taken.contains(name); ++number)
        name = std::u16string(kNormal) + FormatInt(number);

    StyleRecord& style = styles_.Add(kNormal);
    style.name = std::move(name);
    style.inHostSheet = true;
    // Style indices count from 1, so the count is the index of the style just added.
    styles_.defaultParagraphStyle = styles_.Count();
}

std::vector<const StyleRecord*> HostStyleSheetBuilder::NumberStyles()
{
    std::vector<const StyleRecord*> sheet{&styles_[styles_.defaultParagraphStyle]};
    for (StyleRecord& style : styles_) {
        // A style left out of the sheet keeps the default style's number, so links to it lead to
        // the default style. Those in the sheet count on from 2, in the order of the style sheet.
        style.hostNumber = kDefaultStyleNumber;
        if (style.inHostSheet && &style != sheet.front()) {
            sheet.push_back(&style);
            style.hostNumber = Narrow<std::uint16_t>(sheet.size());
        }
    }
    return sheet;
}

HostStyleRecord HostStyleSheetBuilder::MakeRecord(const StyleRecord& style, StringList& strings)
{
    HostStyleRecord record;
    record.kind = style.type == StyleType::kCharacter ? HostStyleKind::kCharacter : HostStyleKind::kParagraph;
    record.isBuiltin = style.builtinNumber.has_value();
    record.builtinNumber = style.builtinNumber.value_or(0);
    SetLinks(record, style);

    formats_.paragraph = style.paragraph;
    formats_.run = style.run;
    SetParagraphFormat(record, strings);
    SetRunFormat(record);
    if (style.type == StyleType::kCharacter) {
        record.runMask = StatedProperties(style.runList);
        ClearUnstated(record);
    }
    return record;
}

void HostStyleSheetBuilder::SetLinks(HostStyleRecord& record, const StyleRecord& style) const
{
    if (style.base != kNoStyle)
        record.basedOn = Narrow<std::int16_t>(styles_[style.base].hostNumber);
    if (style.type != StyleType::kParagraph || style.nextId.empty())
        return;
    const StyleIndex next = styles_.FindStyleById(style.nextId);
    // A next style with the same number is this style itself or, for the default style, one left
    // out of the sheet; the link then stays unset.
    if (next != kNoStyle && styles_[next].hostNumber != style.hostNumber)
        record.next = Narrow<std::int16_t>(styles_[next].hostNumber);
}

void HostStyleSheetBuilder::SetParagraphFormat(HostStyleRecord& record, StringList& strings)
{
    // Both are cleared so that nothing of the style before this one gets into the record.
    story_.paragraph = {};
    formats_.hostParagraph = {};
    if (formats_.paragraph.numberingId != 0)
        labeler_.ComputeListLabel();
    maker_.MapParagraphFormat();

    record.paragraph = formats_.hostParagraph;
    for (const auto member : kListLabelStringIds) {
        U16& id = record.paragraph.label.*member;
        // The label's ids refer to names_, but the record goes out with the sheet's own strings,
        // so each string is found or added there and its id replaced.
        id = Narrow<std::uint16_t>(strings.FindOrAddFrom(names_, id));
    }
}

void HostStyleSheetBuilder::SetRunFormat(HostStyleRecord& record)
{
    // The font slot must fit the run just loaded before the appearance is made; the code page
    // below comes from the same state.
    fonts_.RecomputeFontSlot();
    const RunAppearance run = maker_.MakeRunAppearance();
    record.font = run.font;
    record.baselineOffset = run.baselineOffset;
    record.textColor = run.textColor;
    record.backgroundColor = run.backgroundColor;

    const ByteBlock face = TextToCodePage(run.font.Face(), fonts_.State().script->codePage);
    record.font.SetAnsiFace(std::string(face.begin(), face.end()));
}

} // namespace zk
