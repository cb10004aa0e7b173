// Turns the anchored drawing objects of the finished stories into records of their blocks and sections.
#pragma once

#include "import/placement/page_positions.h"
#include "import/placement/text_measurer.h"
#include "import/story/stream_assembler.h"

#include <vector>

namespace zk {

class ObjectRecordWriter;

class ObjectPlacer final : public ObjectPlacement {
public:
    ObjectPlacer(const ImportOptions& options, ImportedDocument& document, SectionList& sections,
                 ObjectRecordWriter& records)
        : document_(document), sections_(sections), records_(records), measurer_(options)
    {
    }

    void AssignStackingOrder(std::span<const std::shared_ptr<TBlock>> blocks) override;
    void PlaceBlockObjects(TBlock& block) override;
    void PositionHeaderFooterObjects(SectionRecord& section, HeaderFooterSlot header, HeaderFooterSlot footer) override;

private:
    void AddObjectRecords(CFIShape& shape, TBlock& block);
    void AddTextFrame(CFIShape& textBox, TBlock& block, std::uint32_t nameIndex);
    void AddSlotObjectRecords(const std::shared_ptr<CFIShape>& root, const TBlock& block);

    /// The story of a text box as a document stream. The box is fitted to it, and lets go of its blocks.
    ByteBlock EmbedTextBox(CFIShape& textBox);
    ByteBlock WriteTextStream(CFIShape& textBox);

    /// The stories of a drawing's shapes, which keep their size. Each holder lets go of its blocks.
    std::vector<ByteBlock> EmbedShapeTexts(const CFObj& drawing);

    ImportedDocument& document_;
    SectionList& sections_;
    ObjectRecordWriter& records_;
    TextMeasurer measurer_;
    PerSlot<std::vector<PendingPageObject>> pending_; ///< Of the current section.
};

} // namespace zk
