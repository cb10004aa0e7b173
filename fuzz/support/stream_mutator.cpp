#include "stream_mutator.h"

#include "core/text/utf8.h"
#include "support/host_stream.h"
#include "xml_mutator.h"

#include <cstring>
#include <type_traits>

namespace zk::fuzz {
namespace {

constexpr std::uint16_t kExtremeWords[] = {0, 1, 2, 3, 7, 9, 0xFF, 0x100, 0x7FFF, 0x8000, 0xFFFE, 0xFFFF};
constexpr std::int32_t kExtremeLongs[] = {0, -1, INT32_MAX, INT32_MIN};
constexpr std::u16string_view kTellingCharacters{u"\0\1\t\n\v\f\r\x0E\x1E\x1F \"\\<\u05D0\u4E00\xD800\xF020\xFFFF", 19};

/// One Change for each kind of thing in a stream. The second argument is the donor's thing of that kind.
class StreamMutator {
public:
    explicit StreamMutator(Chance& chance) : chance_(chance) {}

    ByteBlock Mutate(ByteSpan bytes, ByteSpan donorBytes)
    {
        test::DecodedStream stream = test::DecodeStream(bytes);
        const test::DecodedStream donor = test::DecodeStream(donorBytes);
        if (!chance_.OneIn(3))
            Change(stream.blocks, donor.blocks);
        else
            ChangeAnyMember(stream, donor, &test::DecodedStream::objects, &test::DecodedStream::docData,
                            &test::DecodedStream::styles, &test::DecodedStream::sections);

        test::StreamBuilder builder;
        builder.docData = stream.docData;
        builder.objects = stream.objects;
        for (const HostBlock& block : stream.blocks)
            builder.AddBlockBytes(SerializeBlock(block));
        for (const HostStyle& style : stream.styles)
            builder.AddStyle(style.name) = style.record;
        for (const HostSection& section : stream.sections)
            builder.AddSection() = section;
        return builder.Build();
    }

private:
    template <class Whole, class... Members>
    void ChangeAnyMember(Whole& whole, const Whole& donor, Members... members)
    {
        std::size_t skipped = chance_.Below(sizeof...(members));
        ((skipped-- == 0 ? Change(whole.*members, donor.*members) : void()), ...);
    }

    template <class Record>
    requires std::is_trivially_copyable_v<Record>
    void Change(Record& record, const Record&)
    {
        const std::span bytes(reinterpret_cast<std::uint8_t*>(&record), sizeof record);
        for (std::size_t count = chance_.OneIn(4) ? sizeof record / 8 + 1 : 1; count > 0; --count)
            ChangeNumber(bytes.subspan(2 * chance_.Below(bytes.size() / 2)));
    }

    /// Sets the number that the bytes begin with to an extreme, nudges it or flips one of its bits.
    void ChangeNumber(std::span<std::uint8_t> bytes)
    {
        if (bytes.size() >= sizeof(std::int32_t) && chance_.OneIn(4)) {
            std::memcpy(bytes.data(), &chance_.AnyOf(kExtremeLongs), sizeof(std::int32_t));
            return;
        }
        std::uint16_t word = 0;
        std::memcpy(&word, bytes.data(), sizeof word);
        const std::size_t choices[] = {chance_.AnyOf(kExtremeWords), word + chance_.Below(5) - 2,
                                       word ^ (1u << chance_.Below(16)), chance_.Below(64)};
        word = static_cast<std::uint16_t>(chance_.AnyOf(choices));
        std::memcpy(bytes.data(), &word, sizeof word);
    }

    template <class Item>
    void Change(std::optional<Item>& item, const std::optional<Item>& donor)
    {
        if (!item)
            item = donor.value_or(Item());
        Change(*item, *item);
    }

    template <class Item>
    void Change(std::vector<Item>& items, const std::vector<Item>& donors)
    {
        const Item other = !donors.empty() ? chance_.AnyOf(donors) : !items.empty() ? chance_.AnyOf(items) : Item();
        if (items.empty() || chance_.OneIn(8))
            items.insert(items.begin() + chance_.Below(items.size() + 1), other);
        else if (chance_.OneIn(10))
            items.erase(items.begin() + chance_.Below(items.size()));
        else if (chance_.OneIn(10))
            std::swap(chance_.AnyOf(items), chance_.AnyOf(items));
        else
            Change(chance_.AnyOf(items), other);
    }

    void Change(std::u16string& text, const std::u16string& donor)
    {
        if (text.find(u"</") != text.npos && !chance_.OneIn(8)) {
            std::string xml = ToUtf8(text);
            MutateXml(xml, ToUtf8(donor), chance_);
            text = FromUtf8(xml);
        } else if (!text.empty() && chance_.OneIn(2)) {
            chance_.AnyOf(text) = chance_.AnyOf(kTellingCharacters);
        } else {
            std::string bytes = ToUtf8(chance_.OneIn(4) ? donor : text);
            MutateBlindly(bytes);
            text = FromUtf8(bytes);
        }
    }

    void Change(StringList& strings, const StringList& donor)
    {
        const auto changedId = static_cast<std::uint32_t>(1 + chance_.Below(strings.Count() + 1));
        StringList changed;
        for (std::uint32_t id = 1; id <= std::max(changedId, strings.Count()); ++id) {
            std::u16string text(strings.GetAt(id));
            if (id == changedId)
                Change(text, std::u16string(donor.GetAt(donor.Count())));
            changed.FindOrAdd(text.c_str());
        }
        strings = changed;
    }

    void Change(HostBlock& block, const HostBlock& donor)
    {
        using B = HostBlock;
        // The lists that tie the others together are named twice.
        ChangeAnyMember(block, donor, &B::text, &B::runs, &B::runs, &B::fonts, &B::paragraphs, &B::paragraphs,
                        &B::paragraphFormats, &B::objects, &B::firstTables, &B::secondTables, &B::tables, &B::tables,
                        &B::cellFormats, &B::fields, &B::fields, &B::codePage, &B::anchoredObjects, &B::sectionSpans,
                        &B::strings, &B::editableRanges, &B::permissionRanges, &B::tails);
    }

    void Change(HostField& field, const HostField& donor)
    {
        if (chance_.OneIn(8))
            field.kind = static_cast<FieldKind>(chance_.Below(static_cast<std::size_t>(FieldKind::kPageCount) + 2));
        else if (chance_.OneIn(4))
            ChangeAnyMember(field, donor, &HostField::id, &HostField::value);
        else
            Change(field.data, donor.data);
    }

    void Change(HostTableRecord& table, const HostTableRecord& donor)
    {
        Change(table.cells, donor.cells);
        if (table.cells.size() != std::size_t{table.rowCount} * table.cellsPerRow || chance_.OneIn(16)) {
            table.cellsPerRow = static_cast<std::uint16_t>(1 + chance_.Below(table.cells.size()));
            table.rowCount = static_cast<std::uint16_t>(table.cells.size() / table.cellsPerRow);
            table.cells.resize(std::size_t{table.rowCount} * table.cellsPerRow);
        }
    }

    void Change(InlineObject& object, const InlineObject& donor)
    {
        ChangeAnyMember(object, donor, &InlineObject::head, &InlineObject::entry, &InlineObject::data);
    }

    void Change(AnchoredObject& object, const AnchoredObject& donor)
    {
        ChangeAnyMember(object, donor, &AnchoredObject::head, &AnchoredObject::data);
    }

    void Change(PageObject& object, const PageObject& donor)
    {
        ChangeAnyMember(object, donor, &PageObject::head, &PageObject::body);
    }

    /// A text frame's stream, a drawing's XML or any bytes.
    void Change(ObjectData& data, const ObjectData& donor)
    {
        const ByteSpan bytes = data.Bytes();
        ByteBlock changed(bytes.begin(), bytes.end());
        if (IsStream(bytes))
            changed = Mutate(bytes, IsStream(donor.Bytes()) ? donor.Bytes() : bytes);
        else if (IsControl(bytes) && !chance_.OneIn(4))
            changed = WithChangedControlData(bytes);
        else
            MutateBlindly(changed);
        data = ObjectData(std::move(changed));
    }

    static bool IsStream(ByteSpan bytes)
    {
        return bytes.size() > sizeof(HostStreamHeader) && ByteReader(bytes).Read<U16>() == kStreamVersion;
    }

    static bool IsControl(ByteSpan bytes)
    {
        return bytes.size() > sizeof(ControlHead) && ByteReader(bytes).Read<U32>() == kControlVersion;
    }

    ByteBlock WithChangedControlData(ByteSpan bytes)
    {
        ByteReader in(bytes);
        auto head = in.Read<ControlHead>();
        std::u16string xml = FromUtf8(in.Take(head.dataLength));
        Change(xml, std::u16string(xml));
        const std::string data = ToUtf8(xml);
        head.dataLength = Narrow<std::uint32_t>(data.size());

        ByteBlock changed;
        ByteWriter out(changed);
        out.Write(head);
        out.WriteArray(data);
        out.WriteBytes(in.Rest());
        return changed;
    }

    void Change(CDocData& data, const CDocData& donor)
    {
        ChangeAnyMember(data, donor, &CDocData::page, &CDocData::title, &CDocData::linkBase, &CDocData::strings,
                        &CDocData::ranges);
    }

    void Change(HostStyle& style, const HostStyle& donor)
    {
        ChangeAnyMember(style, donor, &HostStyle::record, &HostStyle::record, &HostStyle::name);
    }

    void Change(HostSection& section, const HostSection& donor)
    {
        using S = HostSection;
        if (chance_.OneIn(2))
            Change(chance_.AnyOf(section.slots.values), chance_.AnyOf(donor.slots.values));
        else
            ChangeAnyMember(section, donor, &S::page, &S::columns, &S::columnWidths, &S::columnSpacings,
                            &S::pageBorders);
    }

    void Change(HostSectionSlot& slot, const HostSectionSlot& donor)
    {
        if (chance_.OneIn(3))
            return ChangeAnyMember(slot, donor, &HostSectionSlot::objects, &HostSectionSlot::reference);
        const auto storyOf = [](ByteSpan block) {
            return block.empty() ? test::MakeBlock(u"text") : BlockReader(block).ParseBlock();
        };
        HostBlock story = storyOf(slot.block);
        Change(story, storyOf(donor.block));
        slot.block = stories_.emplace_back(SerializeBlock(story));
    }

    Chance& chance_;
    std::deque<ByteBlock> stories_; ///< Those that changed sections point to.
};

} // namespace

ByteBlock MutateStream(ByteSpan stream, ByteSpan donor, Chance& chance)
{
    return StreamMutator(chance).Mutate(stream, donor);
}

} // namespace zk::fuzz
