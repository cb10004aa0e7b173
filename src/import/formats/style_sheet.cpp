/*
 * Keeps style records in a deque and finds them by id through a map to one-based indices, the same
 * indices that formats and default styles use to name a style. A search by id that finds nothing
 * yields kNoStyle.
 */
#include "import/formats/style_sheet.h"

#include "core/errors.h"

namespace zk {
namespace {

/// The host's records link styles by signed 16-bit numbers.
constexpr StyleIndex kMaxStyles = INT16_MAX;

} // namespace

const TableStylePart* StyleRecord::FindPart(CnfStyle region) const
{
    const auto found = parts.find(region);
    return found == parts.end() ? nullptr : &found->second;
}

StyleRecord& StyleSheet::Add(std::u16string_view id)
{
    Require(Count() < kMaxStyles, ErrInternal);
    StyleRecord& style = styles_.emplace_back();
    style.id = id;
    // The key is a view of the record's own string, which stays put because appending to a deque
    // moves no element. Count() already includes the new record, so the first style gets index 1.
    // As emplace keeps an existing entry, a repeated id still finds the earlier style.
    ids_.emplace(style.id, Count());
    return style;
}

void StyleSheet::ResetStyles()
{
    ids_.clear();
    styles_.clear();
    defaultParagraphStyle = defaultCharacterStyle = defaultParagraphFont = defaultTableStyle = kNoStyle;
    // The default formats outlive the records, so an index left in them would name a style that is
    // gone.
    defaultParagraph.style = defaultRun.style = kNoStyle;
}

StyleIndex StyleSheet::FindStyleById(std::u16string_view id) const
{
    const auto found = ids_.find(id);
    return found == ids_.end() ? kNoStyle : found->second;
}

std::uint16_t StyleSheet::HostStyleNumber(const ParagraphFormat& paragraph) const
{
    const StyleIndex index = paragraph.style != kNoStyle ? paragraph.style : defaultParagraphStyle;
    return index == kNoStyle ? 0 : (*this)[index].hostNumber;
}

std::uint16_t StyleSheet::HostStyleNumber(const CharFormat& run, const ParagraphFormat& paragraph) const
{
    if (run.style == kNoStyle || run.style == defaultCharacterStyle || run.style == defaultParagraphFont)
        return HostStyleNumber(paragraph);
    return (*this)[run.style].hostNumber;
}

} // namespace zk
