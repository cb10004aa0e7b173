// Puts the finished stories, the document data and the sections together into the host document stream.
#pragma once

#include "core/stream/section_records.h"
#include "import/story/text_block.h"
#include "platform/bytes.h"

#include <memory>
#include <span>

namespace zk {

class SectionList;
struct DocumentSettings;
struct ImportedDocument;
struct SectionRecord;

/// Gives the anchored drawing objects their places and their records.
class ObjectPlacement {
public:
    virtual ~ObjectPlacement() = default;

    virtual void AssignStackingOrder(std::span<const std::shared_ptr<TBlock>> blocks) = 0;

    /// For a header or footer, its section is the current one.
    virtual void PlaceBlockObjects(TBlock& block) = 0;

    /// Called for each pair of slots of a section whose stories have page objects.
    virtual void PositionHeaderFooterObjects(SectionRecord& section, HeaderFooterSlot header,
                                             HeaderFooterSlot footer) = 0;
};

class StreamAssembler {
public:
    StreamAssembler(ImportedDocument& document, SectionList& sections, const DocumentSettings& settings)
        : document_(document), sections_(sections), settings_(settings)
    {
    }

    /// Once, after all stories.
    ByteBlock BuildResultStream(ObjectPlacement& placement);

private:
    ImportedDocument& document_;
    SectionList& sections_;
    const DocumentSettings& settings_;
};

} // namespace zk
