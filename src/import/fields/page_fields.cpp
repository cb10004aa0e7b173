#include "import/fields/page_fields.h"

#include "core/fields/page_field_value.h"
#include "core/narrow.h"
#include "import/fields/bookmark_reader.h"
#include "import/fields/format_switches.h"
#include "import/fields/host_fields.h"
#include "import/formats/host_format_maker.h"
#include "import/state/seams.h"
#include "import/state/story_state.h"
#include "import/story/story_builder.h"

namespace zk {

bool PageFields::AddPageNumberField(std::u16string_view arguments)
{
    if (!MakeRoom())
        return false;
    // The host has no frames for paragraphs, so a page number that opens one is aligned as its frame would be.
    if (builder_.Length() == builder_.LastParagraphEnd()) {
        story_.paragraph.framedPageNumber = true;
        formatMaker_.MapAlignment();
    }
    const SectionRecord& section = sections_.Current();
    const HostListKind style = ScanFormatSwitch(arguments).value_or(section.pageNumberFormat);
    AddMarker(FieldKind::kPageNumber, style, section.firstPageNumber);
    return true;
}

bool PageFields::AddPageCountField(std::u16string_view arguments)
{
    if (!MakeRoom())
        return false;
    AddMarker(FieldKind::kPageCount, ScanFormatSwitch(arguments).value_or(HostListKind::kDecimal), 0);
    return true;
}

void PageFields::AddPlainPageNumber()
{
    if (MakeRoom())
        AddMarker(FieldKind::kPageNumber, HostListKind::kDecimal, 1);
}

/// Host fields do not nest, and a place takes one marker. Content controls and bookmarks give way; nothing else does.
bool PageFields::MakeRoom()
{
    if (!story_.InHeaderFooter() || (hostFields_.Current() && !controls_.ForceEndContentControl()))
        return false;
    bookmarks_.GiveUpPlace();
    return !builder_.TrailingFieldRunKind();
}

void PageFields::AddMarker(FieldKind kind, HostListKind style, std::int32_t firstNumber)
{
    hostFields_.AddMarker({kind, MakePageFieldValue(style, Saturate<std::uint16_t>(firstNumber)), {}});
}

} // namespace zk
