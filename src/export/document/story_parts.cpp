/*
 * Writes the stories of a document into parts: one for each header or footer slot that a section
 * fills, then the main document. A new header or footer part leaves its relationship with the
 * section writer, which the body later takes along to refer to it. That is why the headers and
 * footers must be written first. Both paths create a story root and hand it to a StoryWriter with
 * the text and the objects of that story.
 */
#include "export/document/story_parts.h"

#include "core/text/numbers.h"
#include "export/formats/values.h"
#include "export/parts/package_parts.h"
#include "export/story/story_writer.h"

namespace zk::exp {
namespace {

std::u16string PartName(std::size_t section, HeaderFooterSlot slot)
{
    constexpr PerSlot<std::u16string_view> kEndings{
        {u"_even.xml", u".xml", u"_even.xml", u".xml", u"_first.xml", u"_first.xml"}};
    constexpr std::size_t kDigits = 4;
    // Two slots share each ending, so the prefix keeps a header's name apart from its footer's.
    // Sections count from 0 and part names from 1.
    std::u16string name = kSlotBits[slot].isHeader ? u"/word/header" : u"/word/footer";
    AppendInt(name, static_cast<std::int64_t>(section) + 1, kDigits);
    return name.append(kEndings[slot]);
}

} // namespace

void StoryPartsWriter::WriteHeadersFooters()
{
    for (std::size_t section = 0; section < sections_.Records().size(); ++section) {
        for (const HeaderFooterSlot slot : kHeaderFooterSlots) {
            if (sections_.Records()[section].slots[slot])
                WriteHeaderFooter(section, slot);
        }
    }
}

void StoryPartsWriter::WriteHeaderFooter(std::size_t section, HeaderFooterSlot slot)
{
    const SectionRecord& record = sections_.Records()[section];
    const bool isHeader = kSlotBits[slot].isHeader;
    const NewPart part =
        parts_.CreatePartByType(PartName(section, slot), isHeader ? ContentType::kHeader : ContentType::kFooter);
    sectionWriter_.SetRelationship(section, slot, part.relationship);

    const CQevDomNode root = CreateStoryRoot(part.tree, isHeader ? w::hdr : w::ftr);
    StoryWriter(services_, record.slots[slot]->text, objects_.HeaderFooterObjects(section, slot), root)
        .WriteStory(record.page.TextWidth());

    // Any number of sections may show one story.
    constexpr std::uint64_t kNodeCost = 32;
    // A story shown by several sections is written again for each, so the output can outgrow the
    // input. A tree of 1000 nodes costs 32000 here.
    budget_.Spend(part.tree.NodeCount() * kNodeCost);
}

void StoryPartsWriter::WriteBody()
{
    const HostDocument& document = services_.document;
    const CQevDomNode root = CreateStoryRoot(parts_.DocumentPart().GetDomTree(), w::document);
    if (document.pageColor)
        root.AddChild(w::background).SetAttribute(w::color, FormatColor(*document.pageColor));
    StoryWriter(services_, document.text, objects_.BodyObjects(), root.AddChild(w::body)).WriteBody(sectionWriter_);
}

} // namespace zk::exp
