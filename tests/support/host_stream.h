// Decodes a whole host document stream for assertions, and builds one by hand.
#pragma once

#include "core/narrow.h"
#include "core/stream/block_reader.h"
#include "core/stream/host_stream.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zk::test {

/// The text that a run covers.
inline std::u16string TextOf(const HostBlock& block, const HostRun& run)
{
    return block.text.substr(run.first - 1u, run.length);
}

/// The text of a paragraph or a cell, with its marks but for the closing one.
template <class Stretch>
std::u16string TextOf(const HostBlock& block, const Stretch& stretch) requires requires
{
    stretch.last;
}
{
    return block.text.substr(stretch.first - 1u, stretch.last + 1u - stretch.first);
}

/// The text of each run of a block, or of each of its paragraphs.
template <class Stretch>
std::vector<std::u16string> TextsOf(const HostBlock& block, const std::vector<Stretch>& stretches)
{
    std::vector<std::u16string> texts;
    for (const Stretch& stretch : stretches)
        texts.push_back(TextOf(block, stretch));
    return texts;
}

/// A run with what it refers to.
struct DecodedRun : HostRun {
    std::u16string text;
    HostFont format;
    std::optional<HostField> field;
};

/// A paragraph with what it refers to.
struct DecodedParagraph : HostParagraphFormat {
    std::u16string text;
    std::uint16_t style = 0;
};

/// The blocks of one story, and its runs and paragraphs across them. Only the last block's closing paragraph counts.
struct DecodedStory {
    std::vector<HostBlock> blocks;
    std::u16string text;
    std::vector<DecodedRun> runs;
    std::vector<DecodedParagraph> paragraphs;

    DecodedStory() = default;

    DecodedStory(ByteSpan bytes, std::uint32_t blockCount)
    {
        BlockReader reader(bytes);
        while (blocks.size() < blockCount) {
            if (!paragraphs.empty())
                paragraphs.pop_back();
            Add(blocks.emplace_back(reader.ParseBlock()));
        }
    }

    /// The first run whose text holds this piece.
    const DecodedRun& RunWith(std::u16string_view piece) const { return With(runs, piece); }
    const DecodedParagraph& ParagraphWith(std::u16string_view piece) const { return With(paragraphs, piece); }

private:
    void Add(const HostBlock& block)
    {
        text += block.text;
        for (const HostRun& run : block.runs) {
            runs.push_back({run, TextOf(block, run), block.FontOf(run), std::nullopt});
            const auto field = std::ranges::find(block.fields, run.fieldId.Get(), &HostField::id);
            if (field != block.fields.end())
                runs.back().field = *field;
        }
        for (const HostParagraph& paragraph : block.paragraphs)
            paragraphs.push_back({block.FormatOf(paragraph), TextOf(block, paragraph), paragraph.style});
    }

    template <class Item>
    static const Item& With(const std::vector<Item>& items, std::u16string_view piece)
    {
        for (const Item& item : items) {
            if (item.text.find(piece) != item.text.npos)
                return item;
        }
        throw std::out_of_range("the story has no such text");
    }
};

/// A stream, which it keeps, as its main story and everything behind that. A text frame's data is a stream too.
struct DecodedStream : DecodedStory {
    SharedBytes bytes;
    std::vector<PageObject> objects;
    CDocData docData;
    std::vector<HostStyle> styles;
    std::vector<HostSection> sections;

    /// The own story of a slot of the section with this 0-based index; without blocks when it has none.
    DecodedStory Story(std::size_t section, HeaderFooterSlot slot) const
    {
        const ByteSpan block = sections.at(section).slots[slot].block;
        return {block, block.empty() ? 0u : 1u};
    }

    /// The 1-based number of the style with this name; 0 when there is none.
    std::uint16_t StyleNumber(std::u16string_view name) const
    {
        const auto style = std::ranges::find(styles, name, &HostStyle::name);
        return style == styles.end() ? 0 : static_cast<std::uint16_t>(style - styles.begin() + 1);
    }

    const HostStyleRecord& Style(std::u16string_view name) const { return styles.at(StyleNumber(name) - 1u).record; }
};

inline DecodedStream DecodeStream(ByteSpan bytes)
{
    DecodedStream decoded;
    decoded.bytes = std::make_shared<ByteBlock>(bytes.begin(), bytes.end());
    HostStream stream = ReadHostStream(*decoded.bytes);
    static_cast<DecodedStory&>(decoded) = DecodedStory(stream.blocks, stream.blockCount);
    decoded.objects = std::move(stream.objects);
    decoded.docData = stream.docData.value_or(CDocData());
    decoded.styles = decoded.docData.Styles();
    decoded.sections = std::move(stream.sections);
    return decoded;
}

inline HostFont MakeFont(std::string_view face = "Arial", int points = 10)
{
    HostFont font;
    font.height = Narrow<std::int16_t>(-20 * points);
    font.weight = kNormalWeight;
    font.SetAnsiFace(face);
    font.SetFace(std::u16string(face.begin(), face.end()));
    return font;
}

/// A block with one run over all the text and a paragraph up to each "\n", all in the default formats.
inline HostBlock MakeBlock(std::u16string_view text)
{
    HostBlock block;
    block.text = text;
    block.fonts = {MakeFont()};
    block.paragraphFormats.emplace_back();
    block.runs.emplace_back().length = Narrow<std::uint16_t>(text.size());
    for (std::size_t first = 0; first <= text.size();) {
        HostParagraph& paragraph = block.paragraphs.emplace_back();
        paragraph.first = Narrow<std::uint16_t>(first + 1);
        first = std::min(text.find(kParagraphMark, first), text.size()) + 1;
        paragraph.last = Narrow<std::uint16_t>(first);
    }
    return block;
}

/// Makes the `length` characters from position `first` on a run of their own, and gives that run. They must lie in
/// one run; with a length of 0 it is a marker.
inline HostRun& SplitRun(HostBlock& block, std::uint16_t first, std::uint16_t length)
{
    const auto whole = std::ranges::find_if(block.runs, [&](const HostRun& run) {
        return run.length != 0 && run.first <= first && first + length <= run.first + run.length;
    });
    if (whole == block.runs.end())
        throw std::out_of_range("no run holds these characters");

    HostRun before = *whole;
    HostRun after = *whole;
    before.length = Narrow<std::uint16_t>(first - whole->first);
    after.first = Narrow<std::uint16_t>(first + length);
    after.length = Narrow<std::uint16_t>(whole->length - before.length - length);
    whole->first = first;
    whole->length = length;
    auto middle = whole;
    if (after.length != 0)
        middle = block.runs.insert(middle + 1, after) - 1;
    if (before.length != 0)
        middle = block.runs.insert(middle, before) + 1;
    return *middle;
}

/// The bytes of a block whose text is stored as these 8-bit characters, as only a host writes it.
inline ByteBlock SerializeAnsiBlock(HostBlock block, std::string_view text, std::optional<std::uint32_t> codePage)
{
    if (codePage)
        block.codePage.emplace().codePage = *codePage;
    block.text.clear();
    const ByteBlock wide = SerializeBlock(block);

    ByteBlock bytes;
    ByteWriter out(bytes);
    out.Write(BlockTextHead{Narrow<std::uint16_t>(text.size()), 1});
    out.WriteArray(text);
    out.Write('\0');
    out.WriteBytes(ByteSpan(wide).subspan(sizeof(BlockTextHead) + sizeof(char16_t)));
    return bytes;
}

/// Puts a stream together. What its functions give stays valid, and may be changed until Build.
class StreamBuilder {
public:
    HostBlock& AddBlock(std::u16string_view text) { return blocks_.emplace_back(Block{MakeBlock(text), {}}).content; }

    /// A block that is taken as it is.
    void AddBlockBytes(ByteBlock bytes) { blocks_.push_back({{}, std::move(bytes)}); }

    /// The first style has the number 1.
    HostStyleRecord& AddStyle(std::u16string_view name, HostStyleKind kind = HostStyleKind::kParagraph)
    {
        HostStyleRecord& record = styles_.emplace_back(HostStyle{{}, std::u16string(name)}).record;
        record.kind = kind;
        record.font = MakeFont();
        record.textColor = kHostAutoColor;
        record.backgroundColor = kHostNoColor;
        return record;
    }

    /// A section that leaves its page set-up to the document. The blocks' spans say what text belongs to it.
    HostSection& AddSection()
    {
        HostSection& section = sections_.emplace_back();
        section.page.flags = SectionFlag::kEqualColumns;
        return section;
    }

    void SetStory(HostSection& section, HeaderFooterSlot slot, const HostBlock& story)
    {
        section.slots[slot].block = stories_.emplace_back(SerializeBlock(story));
    }

    ByteBlock Build() const
    {
        ByteBlock stream;
        ByteWriter out(stream);
        HostStreamHeader header;
        out.Write(header);
        for (const Block& block : blocks_)
            out.WriteBytes(block.bytes.empty() ? SerializeBlock(block.content) : block.bytes);
        header.blockCount = Narrow<std::uint16_t>(blocks_.size());
        header.objectCount = Narrow<std::uint16_t>(objects.size());
        header.firstObject = objects.empty() ? 0 : Narrow<std::uint32_t>(out.Position());
        out.Patch(0, header);
        for (const PageObject& object : objects)
            WritePageObject(out, object);
        out.Write(U32());
        DocDataWithStyles().Serialize(out);
        out.Write(Narrow<std::uint16_t>(sections_.size()));
        for (const HostSection& section : sections_)
            WriteHostSection(out, section);
        return stream;
    }

    CDocData docData;
    std::vector<PageObject> objects; ///< Those of the document itself.

private:
    struct Block {
        HostBlock content;
        ByteBlock bytes;
    };

    CDocData DocDataWithStyles() const
    {
        ByteBlock entries;
        ByteWriter out(entries);
        for (const HostStyle& style : styles_)
            WriteStyleEntry(out, style.record, style.name);
        CDocData data = docData;
        data.SetEntries(Narrow<std::uint32_t>(styles_.size()), std::move(entries));
        return data;
    }

    std::deque<Block> blocks_;
    std::deque<HostStyle> styles_;
    std::deque<HostSection> sections_;
    std::deque<ByteBlock> stories_;
};

} // namespace zk::test
