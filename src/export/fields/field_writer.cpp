/*
 * Turns host field records into Word's complex fields: a begin character, the instruction text, a
 * separator, the result and an end character, each piece of markup in a run of its own. The story
 * first has a block's records indexed, then calls WriteFieldStart with the id and kind that a run
 * names, writes the result itself and calls WriteFieldEnd. What the end must close is kept in
 * members between the two calls, so a start that wrote nothing makes the end write nothing.
 */
#include "export/fields/field_writer.h"

#include "core/fields/field_text.h"
#include "core/fields/page_field_value.h"
#include "export/fields/form_field_writer.h"
#include "export/fields/relative_path.h"
#include "export/marks/bookmark_writer.h"
#include "export/source/host_document.h"
#include "export/text/run_writer.h"

#include <algorithm>
#include <utility>

namespace zk::exp {
namespace {

std::pair<std::uint16_t, FieldKind> KeyOf(const HostField* record)
{
    return {record->id, record->kind};
}

/// The first text of a record's data; nothing when it is not terminated.
std::optional<std::u16string_view> TakeTerminated(std::u16string_view& data)
{
    // The check comes first so that text without a terminator is told apart from terminated text,
    // and so that data stays untouched on failure.
    return data.find(u'\0') != data.npos ? std::optional(TakeUntil(data, u'\0')) : std::nullopt;
}

// The letter case of a switch is part of its meaning: alphabetic counts a, b, c and ALPHABETIC
// counts A, B, C.
std::u16string_view FormatSwitchOf(HostListKind style)
{
    switch (style) {
    case HostListKind::kLowerLetter: return u"alphabetic";
    case HostListKind::kUpperLetter: return u"ALPHABETIC";
    case HostListKind::kUpperRoman: return u"ROMAN";
    case HostListKind::kLowerRoman: return u"roman";
    default: return u"Arabic";
    }
}

std::u16string PageInstruction(FieldType type, const HostField& record)
{
    std::u16string instruction(KeywordOf(type));
    return instruction.append(u" \\* ")
        .append(FormatSwitchOf(PageFieldStyle(record.value)))
        .append(u" \\* MERGEFORMAT");
}

// These types are pure markers: they go from the code straight to the end character, without a
// separator.
bool HasResult(FieldType type)
{
    return type != FieldType::kIndexEntry && type != FieldType::kContentsEntry && type != FieldType::kPrivate;
}

/// Objects and content controls are written by others.
bool IsWrittenAsField(FieldType type)
{
    return type != FieldType::kEmbed && type != FieldType::kShape && !IsContentControl(type);
}

} // namespace

void FieldWriter::CollectBlockFields()
{
    // The pointers lead into the current block's records, so the index has to be rebuilt for each
    // block before its fields are started.
    records_.clear();
    for (const HostField& record : state_.Block().fields)
        records_.push_back(&record);
    // The address breaks ties between records of the same id and kind. The sort is not stable, and
    // the lookup takes the first of such a group.
    std::ranges::sort(records_, {}, [](const HostField* record) { return std::pair(KeyOf(record), record); });
}

void FieldWriter::WriteFieldStart(CQevDomNode parent, std::uint16_t id, FieldKind kind)
{
    // The search yields the first record that is not below the key, which may be a different one,
    // hence the comparison that follows.
    const auto found = std::ranges::lower_bound(records_, std::pair(id, kind), {}, KeyOf);
    if (found == records_.end() || KeyOf(*found) != std::pair(id, kind))
        return;
    const HostField& record = **found;
    switch (kind) {
    case FieldKind::kExternalLink:
    case FieldKind::kBookmarkLink: return WriteHyperlinkField(parent, record);
    case FieldKind::kPageNumber: return WritePageField(parent, record);
    case FieldKind::kPageCount: return WriteNumPagesField(parent, record);
    case FieldKind::kBookmark: return WriteBookmarkField(parent, record.data);
    case FieldKind::kKept: return WriteKeywordField(parent, record.data);
    case FieldKind::kInstruction: return WriteStoredInstruction(parent, record.data);
    default: return;
    }
}

void FieldWriter::WriteFieldEnd(CQevDomNode parent)
{
    // The members are reset as they are read, so a second end would write nothing. The field's end
    // character goes before the end of the bookmark, because a form field's bookmark encloses the
    // whole field.
    hasNoResult_ = false;
    if (std::exchange(owesEnd_, false))
        WriteFieldChar(parent, "end");
    if (const auto id = std::exchange(openBookmark_, std::nullopt))
        WriteBookmarkEnd(parent, *id);
}

void FieldWriter::WriteHyperlinkField(CQevDomNode parent, const HostField& record)
{
    std::u16string_view anchor = record.data.c_str();
    std::u16string_view address;
    // Declared out here because anchor and address are views into it after the branch below.
    std::u16string relative;
    // A leading # makes even an external link a mere place in this document: #top yields only \l
    // "top". Otherwise the path is made relative and split at its #, so a.docx#part yields
    // "a.docx" \l "part". A bookmark link is an anchor as a whole, with or without the #.
    if (!SkipPrefix(anchor, u"#") && record.kind == FieldKind::kExternalLink) {
        relative = MakeRelativePath(std::u16string(anchor), document_.basePath, document_.baseUri);
        anchor = relative;
        address = TakeUntil(anchor, u'#');
    }
    if (address.empty() && anchor.empty())
        return;

    std::u16string instruction(KeywordOf(FieldType::kHyperlink));
    if (!address.empty())
        AppendQuoted(instruction += u" ", address);
    if (!anchor.empty())
        AppendQuoted(instruction += u" \\l ", anchor);
    BeginResult(parent, std::move(instruction));
}

void FieldWriter::WritePageField(CQevDomNode parent, const HostField& record)
{
    BeginResult(parent, PageInstruction(FieldType::kPage, record));
}

void FieldWriter::WriteNumPagesField(CQevDomNode parent, const HostField& record)
{
    BeginResult(parent, PageInstruction(FieldType::kNumPages, record));
}

// The data is a list of terminated texts: the keyword, then its items up to an empty one.
// TakeTerminated moves data past the keyword, so what a form field receives below is the items
// alone.
void FieldWriter::WriteKeywordField(CQevDomNode parent, std::u16string_view data)
{
    constexpr std::size_t kShortestData = 3; // A keyword of one character, and two terminators.
    const std::u16string_view keyword =
        data.size() < kShortestData ? u"" : TrimSpaces(TakeTerminated(data).value_or(u""));
    const FieldType type = FieldTypeFromKeyword(keyword);
    if (keyword.empty() || !IsWrittenAsField(type))
        return;
    if (IsFormField(type))
        return WriteFormField(parent, type, data);

    // A keyword that is not known is kept as the record spells it. The items follow, parted by
    // spaces: a keyword K with the items x and y gives "K x y ".
    std::u16string instruction(type == FieldType::kUnknown ? keyword : KeywordOf(type));
    for (auto item = TakeUntil(data, u'\0'); !item.empty(); item = TakeUntil(data, u'\0'))
        instruction.append(u" ").append(item);
    WriteFieldBegin(parent);
    WriteInstrText(parent, std::move(instruction += u' '));
    if (HasResult(type))
        WriteFieldSeparate(parent);
}

void FieldWriter::WriteFormField(CQevDomNode parent, FieldType type, std::u16string_view items)
{
    const FormFieldData data = ParseFormFieldData(type, items);
    // Word keeps a form field's name as a bookmark around the whole field too, and a reference names that bookmark.
    // The import drops it in favour of the field's own name.
    BookmarkWriter::FormFieldBookmark bookmark = bookmarks_.WriteFormFieldBookmark(parent, FormFieldName(data));
    // The bookmark was started before the begin character. Its id is kept so that WriteFieldEnd
    // can close it behind the end character.
    openBookmark_ = bookmark.id;
    // The field takes the name that the bookmark writer returned, not the one it was given, so
    // that field and bookmark agree.
    WriteFormFieldData(WriteFieldBegin(parent), type, data, bookmark.name);
    WriteInstrText(parent, std::u16string(KeywordOf(type)));
    // Only a text input has a result in the text. The state of a check box or a drop-down list is
    // in the form field data.
    if (type == FieldType::kFormText)
        WriteFieldSeparate(parent);
    else
        hasNoResult_ = true;
}

void FieldWriter::WriteStoredInstruction(CQevDomNode parent, std::u16string_view data)
{
    // A field code that its user has emptied leaves its result as plain text.
    const auto instruction = data.empty() ? data : TakeTerminated(data);
    // Unterminated data and an empty text both end here. No begin character has been written, so
    // no end is owed.
    if (!instruction || instruction->empty())
        return;
    BeginResult(parent, std::u16string(*instruction));
}

void FieldWriter::WriteBookmarkField(CQevDomNode parent, std::u16string_view data)
{
    // A bookmark has no field characters, only a start here and an end in WriteFieldEnd.
    if (const std::u16string_view name = TakeTerminated(data).value_or(u""); !name.empty())
        openBookmark_ = bookmarks_.WriteBookmarkField(parent, name);
}

void FieldWriter::BeginResult(CQevDomNode parent, std::u16string instruction)
{
    WriteFieldBegin(parent);
    WriteInstrText(parent, std::move(instruction));
    WriteFieldSeparate(parent);
}

CQevDomNode FieldWriter::WriteFieldBegin(CQevDomNode parent)
{
    // This is the one place that sets the flag, so an end character is owed exactly when a begin
    // character was written.
    owesEnd_ = true;
    return WriteFieldChar(parent, "begin");
}

void FieldWriter::WriteInstrText(CQevDomNode parent, std::u16string instruction)
{
    // The code gets a space at both ends unless it has one: PAGE becomes " PAGE ", and an empty
    // text a single space. Without the preserve attribute a reader could drop these spaces.
    if (!instruction.starts_with(u' '))
        instruction.insert(0, 1, u' ');
    if (!instruction.ends_with(u' '))
        instruction += u' ';
    runs_.BeginRun(parent).AddChild(w::instrText).SetAttribute(xml::space, "preserve").SetText(instruction);
}

CQevDomNode FieldWriter::WriteFieldChar(CQevDomNode parent, std::string_view type)
{
    return runs_.BeginRun(parent).AddChild(w::fldChar).SetAttribute(w::fldCharType, type);
}

} // namespace zk::exp
