// Feeds a story builder as the readers do, and decodes the stream that comes of it.
#pragma once

#include "drawing/model/object_record_writer.h"
#include "import/state/document_settings.h"
#include "import/state/imported_document.h"
#include "import/state/story_state.h"
#include "import/story/story_builder.h"
#include "import/story/story_finisher.h"
#include "import/story/stream_assembler.h"
#include "support/errors.h"
#include "support/host_stream.h"

#include <gmock/gmock.h>

namespace zk::test {

/// Leaves the anchored objects out.
struct NoPlacement : ObjectPlacement {
    void AssignStackingOrder(std::span<const std::shared_ptr<TBlock>>) override {}
    void PlaceBlockObjects(TBlock&) override {}
    void PositionHeaderFooterObjects(SectionRecord&, HeaderFooterSlot, HeaderFooterSlot) override {}
};

// Tests type into the story, then call CloseStory for a header or footer and Finish for the main
// text. Closing takes whatever was typed since the last close, so a header has to be closed before
// main text is typed.
class StoryFixture : public testing::Test {
protected:
    // The first section exists from the start, so BeginSection in a test adds a second one.
    StoryFixture() { sections.BeginSection(); }

    /// Adds one run. Each "\n" in it closes a paragraph.
    void Type(std::u16string_view text, FieldMark field = {}, int points = 10)
    {
        for (const char16_t unit : text) {
            story.Append(unit);
            if (unit == kParagraphMark)
                story.AddParagraph(paragraphFormat, 0);
        }
        // The run takes in the text appended since the run before it, so one run can span several
        // paragraphs. Empty text still gives a run, which can carry a field.
        story.AddRun({.font = story.FindOrAddFont(MakeFont("Arial", points)), .field = field});
    }

    /// Adds paragraphs of this length, marks included.
    void TypeParagraphs(std::size_t count, std::size_t length, FieldMark field = {})
    {
        // The length must be at least 1, for the mark; 0 would wrap around.
        for (std::size_t index = 0; index < count; ++index)
            Type(std::u16string(length - 1, static_cast<char16_t>(u'a' + index % 26)) + u'\n', field);
    }

    FieldMark NewField(FieldId id, FieldKind kind, std::u16string_view text)
    {
        story.AddFieldRecord(id, FieldRecord::WithText(kind, text));
        return {id, 0, kind};
    }

    std::shared_ptr<CFIShape> AnchorShape()
    {
        auto shape = std::make_shared<CFIShape>();
        // One-based position of the next unit to be typed, so the anchor goes in before its text.
        shape->place.objectNumber = story.Length() + 1;
        return story.DrawingObjects().emplace_back(shape);
    }

    void CloseStory()
    {
        // A story in which nothing was typed gets an empty run, so that none is closed without
        // one.
        if (!story.LastRun())
            Type(u"");
        story.Append(kStoryEndMark);
        story.AddParagraph(paragraphFormat, 0);
        StoryFinisher(story, state, sections, document, objects).FinishStoryIfAny();
    }

    DecodedStream Finish(ObjectPlacement&& placement = NoPlacement())
    {
        state.kind = StoryKind::kMainText;
        CloseStory();
        return DecodeStream(StreamAssembler(document, sections, settings).BuildResultStream(placement));
    }

    StoryBuilder story;
    HostParagraphFormat paragraphFormat;
    StoryState state;
    SectionList sections;
    DocumentSettings settings;
    ImportedDocument document;
    // Must stay below the document, whose budget it is built with: members are initialised in
    // order of declaration.
    ObjectRecordWriter objects{{96, 96}, document.budget};
};

/// Each range as its name and the text that it covers.
inline std::vector<std::u16string> Describe(const std::vector<EditableRange>& ranges, const StringList& names,
                                            std::u16string_view text)
{
    std::vector<std::u16string> described;
    for (const EditableRange& range : ranges) {
        described.push_back(std::u16string(names.GetAt(range.name)) + u':');
        // The offsets must count from the start of the text passed in: the whole stream's for
        // document ranges, the block's for a block's ranges.
        described.back() += text.substr(range.start, range.end - range.start);
    }
    return described;
}

} // namespace zk::test
