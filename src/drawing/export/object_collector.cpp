/*
 * Turns the objects of body, header and footer stories into entries and adds their package parts
 * on the way. CollectBody and CollectHeaderFooter walk a story's blocks and pass the objects to
 * MakeEntry, which adds the name and lets WriteObjectParts choose the content by kind; only the
 * background frame is built apart. Text frames and the stories of shapes go through ReadFrame,
 * which calls CollectInline again, one level down. The frames belong to the collector, so it must
 * outlive the entries that point to them.
 */
#include "drawing/export/object_collector.h"

#include "core/narrow.h"
#include "core/stream/host_stream.h"
#include "drawing/export/object_names.h"

#include <algorithm>

namespace zk::exp {
namespace {

/// The background frame's position is stored as if it lay in a header one centimetre from the edge.
constexpr std::int32_t kBackgroundOffset = 567;

bool IsBackgroundWithText(const PageObject& object)
{
    // The size is compared before the header is read, so a stream too short for one counts as
    // having no text.
    const ByteSpan data = object.Data();
    return object.head.kind == ObjectKind::kPageBackground && data.size() > sizeof(HostStreamHeader) &&
           ByteReader(data).Read<HostStreamHeader>().blockCount != 0;
}

/// Brings the frame onto the page and into its border.
void FitBackground(HostObjectHeader& header, const PageLayout& page, std::int32_t border)
{
    // A negative or too large length becomes the whole room, then half the border, rounded up,
    // comes off. With a border of 15 and a room of 9000, 5000 gives 4992 and -1 gives 8992.
    const auto fit = [border](std::int32_t length, std::int64_t room) {
        return Saturate<std::int32_t>((length < 0 || length > room ? room : length) - (border + 1) / 2);
    };
    // A position off the page gives way to the fallback, then moves in by half the border, rounded
    // down: with a border of 15, 1000 becomes 1007.
    const auto place = [border](std::int32_t position, std::int32_t end, std::int32_t fallback) {
        return Saturate<std::int32_t>(std::int64_t{position < 0 || position >= end ? fallback : position} + border / 2);
    };
    header.x = place(header.x, page.width, page.margins.left);
    header.y = place(header.y, page.height, kBackgroundOffset);
    header.width = fit(header.width, page.TextWidth());
    header.height = fit(header.height, page.TextHeight());
}

} // namespace

StoryEntries ObjectCollector::CollectBody(const PageLayout& firstPage)
{
    StoryEntries entries;
    const auto& blocks = document_.text.blocks;
    for (std::size_t index = 0; index < blocks.size(); ++index) {
        // A block without objects adds an empty list too, so that the lists can be indexed by
        // block.
        entries.inlineObjects.push_back(CollectInline(blocks[index], Nesting::kTopLevel));
        CollectAnchored(blocks[index], index, entries);
    }
    if (auto background = CollectBackground(firstPage))
        entries.anchoredObjects.push_back(std::move(*background));
    return entries;
}

StoryEntries ObjectCollector::CollectHeaderFooter(const SectionRecord& section, HeaderFooterSlot slot)
{
    // The slot must be filled and its story must have a block; only the first block is read.
    const HeaderFooter& story = *section.slots[slot];
    const HostBlock& block = story.text.blocks.front();
    StoryEntries entries;
    entries.inlineObjects.push_back(CollectInline(block, Nesting::kTopLevel));

    // For a footer the offset costs a measurement of its text, so it is worked out only when there
    // are objects to shift.
    const std::int32_t offset = story.objects.empty() ? 0 : PageOffset(section, slot);
    for (const PageObject& object : story.objects) {
        entries.anchoredObjects.push_back(
            MakeEntry(HostObjectHeaderFromFrame(object, offset), ObjectSource::kPage, object.Name(), object.Data()));
    }
    CollectAnchored(block, 0, entries);
    return entries;
}

std::vector<ExportObject> ObjectCollector::CollectInline(const HostBlock& block, Nesting nesting)
{
    std::vector<ExportObject> entries;
    entries.reserve(block.objects.size());
    // An object that cannot be written still yields an entry, which keeps entry n in step with
    // object n of the block.
    for (const InlineObject& object : block.objects) {
        const HostObjectHeader header = HostObjectHeaderFromObject(object);
        entries.push_back(MakeEntry(header, ObjectSource::kInline, block.strings.GetAt(header.nameIndex),
                                    object.data.Bytes(), nesting));
    }
    return entries;
}

void ObjectCollector::CollectAnchored(const HostBlock& block, std::size_t index, StoryEntries& entries)
{
    for (const AnchoredObject& object : block.anchoredObjects) {
        entries.anchoredObjects.push_back(MakeEntry(CopyHostObjectHeader(object.head), ObjectSource::kAnchored,
                                                    block.strings.GetAt(object.head.nameIndex), object.data.Bytes()));
        // MakeEntry leaves the block at 0, so the anchor paragraph is filled in here.
        entries.anchoredObjects.back().block = index;
    }
}

std::optional<ExportObject> ObjectCollector::CollectBackground(const PageLayout& page)
{
    // The first background frame with text is taken and later ones are ignored.
    const auto object = std::ranges::find_if(document_.objects, IsBackgroundWithText);
    if (object == document_.objects.end())
        return std::nullopt;

    TextFrame& frame = ReadFrame(object->Data());
    frame.page.pageColor = document_.pageColor.value_or(kUnsetPageColor);
    // The negative offset takes out the centimetre explained at kBackgroundOffset. The entry
    // bypasses MakeEntry, so no name is added and its id stays 0.
    ExportObject entry{.header = HostObjectHeaderFromFrame(*object, -kBackgroundOffset),
                       .source = ObjectSource::kPageBackground,
                       .content = &frame};
    // The border width comes from the frame's own stream, which therefore has to be read first.
    FitBackground(entry.header, page, frame.page.borderWidth);
    return entry;
}

/// From the top of the page to the top of the header or footer, from which the host counts.
std::int32_t ObjectCollector::PageOffset(const SectionRecord& section, HeaderFooterSlot slot) const
{
    const SectionPageSetup& setup = section.host->page;
    if (kSlotBits[slot].isHeader)
        return std::max<std::int32_t>(
            slot == HeaderFooterSlot::kFirstHeader ? setup.firstHeaderDistance : setup.headerDistance, 0);

    const std::int64_t distance = std::max<std::int32_t>(
        slot == HeaderFooterSlot::kFirstFooter ? setup.firstFooterDistance : setup.footerDistance, 0);
    // A footer is placed from the bottom edge, so its top depends on the height of its text at the
    // section's text width. On a page 16838 high, with a distance of 708 and a text height of 300,
    // it starts at 15830.
    const std::int32_t height = document_.MeasureByHost(section.slots[slot]->text.blocks.front(),
                                                        Saturate<std::int32_t>(section.page.TextWidth()));
    return Saturate<std::int32_t>(section.page.height - distance - height);
}

ExportObject ObjectCollector::MakeEntry(const HostObjectHeader& header, ObjectSource source, std::u16string_view name,
                                        ByteSpan data, Nesting nesting)
{
    // The initialisers run in this order, so an object has its name before the objects nested in
    // it get theirs.
    return {.header = header,
            .source = source,
            .nameId = names_.Add(name),
            .content = WriteObjectParts(header, data, nesting)};
}

ObjectContent ObjectCollector::WriteObjectParts(const HostObjectHeader& header, ByteSpan data, Nesting nesting)
{
    if (header.kind == ObjectKind::kPicture)
        return parts_.WritePictureParts(header, data);
    if (IsControlKind(header.kind)) {
        PictureContent content = parts_.WriteControlParts(header, data);
        // WriteControlParts always sets `control`. A drawing inside a frame keeps `texts` empty;
        // reading them there would let frames and drawings nest without limit.
        if (header.kind == ObjectKind::kDrawing && nesting == Nesting::kTopLevel)
            content.control->texts = ReadShapeTexts(content.control->data);
        return content;
    }
    if (header.kind == ObjectKind::kOle)
        return parts_.WriteOleObjectParts(header, data);
    // Unknown kinds, and frames within frames, end with empty content: they keep their place but
    // nothing is written for them.
    if (header.kind != ObjectKind::kTextFrame || nesting == Nesting::kInFrame)
        return {};

    const TextFrame& frame = ReadFrame(data);
    // Stricter than for shapes, where a story without document data merely becomes null.
    Require(frame.story.docData.has_value(), ErrInternal);
    return &frame;
}

TextFrame& ObjectCollector::ReadFrame(ByteSpan data)
{
    return ReadFrame(ReadFrameStory(data));
}

TextFrame& ObjectCollector::ReadFrame(HostStory story)
{
    // The deque keeps this address valid as more frames are added, and entries store it.
    TextFrame& frame = frames_.emplace_back();
    frame.story = std::move(story);
    // Without document data the page is a default record with its margins emptied.
    frame.page = frame.story.docData ? frame.story.docData->page : PageRecord{.margins = {}};
    for (const HostBlock& block : frame.story.blocks)
        frame.objects.inlineObjects.push_back(CollectInline(block, Nesting::kInFrame));
    return frame;
}

std::vector<const TextFrame*> ObjectCollector::ReadShapeTexts(ByteSpan controlData)
{
    std::vector<const TextFrame*> texts;
    // The XML ends at the first zero byte and the stories follow it: if that byte is at 100, the
    // first record starts at 101. Without one there are no stories.
    const auto end = std::ranges::find(controlData, 0);
    if (end == controlData.end())
        return texts;
    ByteReader in(controlData.subspan(static_cast<std::size_t>(end - controlData.begin()) + 1));
    while (in.Remaining() >= sizeof(ShapeTextHead)) {
        const std::uint32_t length = in.Read<ShapeTextHead>().length;
        // A length beyond the data ends the list, and the stories read so far are kept.
        if (length > in.Remaining())
            break;
        // Taken before it is parsed, so that a story that fails leaves the reader at the next
        // record.
        const ByteSpan stream = in.Take(length);
        std::optional<HostStory> story;
        try {
            if (!stream.empty())
                story = ReadFrameStory(stream);
        } catch (const exception&) {
            RethrowIfOutOfMemory();
        }
        // A null entry holds the shape's place; leaving it out would hand the later stories to the
        // wrong shapes.
        texts.push_back(story && story->docData ? &ReadFrame(std::move(*story)) : nullptr);
    }
    return texts;
}

} // namespace zk::exp
