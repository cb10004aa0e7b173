#include "core/stream/doc_data.h"

#include "core/narrow.h"
#include "core/stream/insertions.h"

#include <memory>
#include <utility>

namespace zk {
namespace {

std::uint16_t TerminatedSize(std::u16string_view text)
{
    return Narrow<std::uint16_t>((text.size() + 1) * sizeof(char16_t));
}

/// The text before the first terminator among the next `size` bytes; empty when there is none.
std::u16string TakeText(ByteReader& in, std::size_t size)
{
    std::u16string text = in.TakeReader(size).ReadText(size / sizeof(char16_t));
    const std::size_t end = text.find(u'\0');
    text.resize(end == text.npos ? 0 : end);
    return text;
}

/// The bytes that the entries take; nothing when the document data is not valid.
std::optional<std::size_t> MeasureEntries(ByteSpan bytes)
{
    if (bytes.size() < sizeof(PageRecord))
        return std::nullopt;
    const auto page = ByteReader(bytes).Read<PageRecord>();
    const std::size_t start = std::size_t{page.size} + page.titleSize + page.linkBaseSize;
    if (page.size < sizeof(PageRecord) || start + std::uint64_t{page.stringTableSize} > bytes.size())
        return std::nullopt;

    ByteReader entries(bytes.subspan(start, bytes.size() - start - page.stringTableSize));
    for (std::uint32_t index = 0; index < page.entryCount; ++index) {
        if (entries.Remaining() < sizeof(U32) || entries.Peek<U32>() > entries.Remaining())
            return std::nullopt;
        entries.Skip(entries.Peek<U32>());
    }
    return entries.Position();
}

} // namespace

void WriteStyleEntry(ByteWriter& out, HostStyleRecord record, std::u16string_view name)
{
    record.nameSize = TerminatedSize(name);
    record.size = static_cast<std::uint32_t>(sizeof(record) + record.nameSize);
    out.Write(record);
    out.WriteTerminatedText(name);
}

void CDocData::SetEntries(std::uint32_t count, ByteBlock bytes)
{
    entries = std::make_shared<ByteBlock>(std::move(bytes));
    entryCount = count;
}

void CDocData::SetEditableRanges(std::span<const EditableRange> newRanges, const StringList& names)
{
    ranges.assign(newRanges.begin(), newRanges.end());
    for (EditableRange& range : ranges)
        range.name = Narrow<std::uint16_t>(strings.FindOrAddFrom(names, range.name));
}

void CDocData::ShiftEditableRanges(const Insertions& insertions)
{
    for (EditableRange& range : ranges)
        insertions.Shift(range);
}

std::vector<HostStyle> CDocData::Styles() const
{
    std::vector<HostStyle> styles;
    ByteReader in(entries ? ByteSpan(*entries) : ByteSpan(), ErrInternal);
    while (styles.size() < entryCount) {
        ByteReader entry = in.TakeReader(in.Peek<U32>());
        HostStyle& style = styles.emplace_back();
        style.record = entry.Read<HostStyleRecord>();
        style.record.font = MakeHostFont(style.record.font, style.record.font);
        Require(style.record.nameSize <= entry.Remaining(), ErrInternal);
        style.name = TakeText(entry, entry.Remaining());
    }
    return styles;
}

void CDocData::Serialize(ByteWriter& out) const
{
    PageRecord record = page;
    record.size = sizeof(record);
    record.titleSize = title.empty() ? 0 : TerminatedSize(title);
    record.linkBaseSize = linkBase.empty() ? 0 : TerminatedSize(linkBase);
    record.entryCount = Narrow<std::uint16_t>(entryCount);
    record.stringCount = Narrow<std::uint16_t>(strings.Count());
    record.stringTableSize = Narrow<std::uint32_t>(strings.SerializedSize());
    record.rangeCount = Narrow<std::uint16_t>(ranges.size());

    const std::size_t sizePosition = out.Position();
    out.Write(U32());
    out.Write(record);
    for (const std::u16string* text : {&title, &linkBase}) {
        if (!text->empty())
            out.WriteTerminatedText(*text);
    }
    if (entries)
        out.WriteBytes(*entries);
    strings.Serialize(out);
    out.WriteArray(ranges);
    out.Patch(sizePosition, Narrow<std::uint32_t>(out.Position() - sizePosition - sizeof(U32)));
}

std::optional<CDocData> ReadDocData(ByteSpan bytes)
{
    const std::optional<std::size_t> entriesSize = MeasureEntries(bytes);
    if (!entriesSize)
        return std::nullopt;

    ByteReader in(bytes);
    CDocData data;
    data.page = in.Read<PageRecord>();
    in.Seek(data.page.size);
    data.title = TakeText(in, data.page.titleSize);
    data.linkBase = TakeText(in, data.page.linkBaseSize);
    const ByteSpan entries = in.Take(*entriesSize);
    data.SetEntries(data.page.entryCount, {entries.begin(), entries.end()});
    ByteReader stringTable(in.Take(data.page.stringTableSize), ErrInternal);
    data.strings = ReadStringTable(stringTable, data.page.stringCount);
    data.ranges = in.ReadArray<EditableRange>(data.page.rangeCount);
    return data;
}

} // namespace zk
