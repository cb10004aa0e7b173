// Turns imported objects into the object records of the host stream.
#pragma once

#include "core/budget.h"
#include "core/stream/host_objects.h"
#include "drawing/model/ole_storage.h"
#include "drawing/model/shape.h"
#include "platform/screen.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace zk {

class StringList;
struct ObjectRecord;

/// One for each import, as it numbers the OLE objects. Only pictures, OLE objects, charts, barcodes and drawings give
/// a record. Raises ErrOutOfMemory when the records together outgrow the budget, or what a stream can hold.
class ObjectRecordWriter {
public:
    ObjectRecordWriter(platform::ScreenDpi dpi, Budget& budget) : dpi_(dpi), budget_(budget) {}

    /// The records of a block's inline objects. Their names are added to the block's. The drawings whose shapes have
    /// text, whose stories are not read yet, are listed in `withText`.
    std::vector<InlineObject> WriteObjectRecords(const ObjectList& objects, const StringList& documentNames,
                                                 StringList& blockNames,
                                                 std::vector<DrawingWithText>* withText = nullptr);

    /// The record of the node's emitted object, shown at the size of the node's box. `nameIndex` is that of its name
    /// among the block's strings. `texts` are the stories of a drawing's shapes as nested streams, one for each of its
    /// `texts`, empty where a story was not read.
    std::optional<AnchoredObject> WriteAnchoredRecord(const CFIShape& shape, std::uint32_t nameIndex,
                                                      std::span<const ByteBlock> texts = {});

    /// The same for a page object. Its position is left 0.
    std::optional<PageObject> WritePageRecord(const CFIShape& shape, std::u16string_view name,
                                              std::span<const ByteBlock> texts = {});

    /// Writes an inline drawing's record again, now with the stories of its shapes.
    void AddTexts(InlineObject& record, const CFObj& drawing, std::span<const ByteBlock> texts);

private:
    std::optional<ObjectRecord> WriteEmitted(const CFIShape& shape, std::span<const ByteBlock> texts);
    std::optional<ObjectRecord> WriteObjectRecord(const CFObj& object, std::span<const ByteBlock> texts = {});
    void WriteOleData(ByteBlock& data, const CFObj& object, ByteSpan storage);
    void WriteControlData(ByteBlock& data, ByteSpan controlData, std::span<const ByteBlock> texts);
    void WriteEmbeddedPicture(ByteBlock& data, const CFObj& object);
    void WriteLinkedPicture(ByteBlock& data, const CFObj& object);

    /// Makes room for `size` more bytes and returns that size, which is then known to fit a stored length.
    std::uint32_t Reserve(ByteBlock& data, std::uint64_t size);

    platform::ScreenDpi dpi_;
    Budget& budget_;
    OleStorageBuilder oleStorages_{budget_};
    std::uint32_t oleObjects_ = 0;
    std::uint64_t totalSize_ = 0;
};

// The records of a text box in the three forms; `stream` is its story as a nested document stream.

InlineObject MakeInlineTextFrame(const CFIShape& shape, std::uint32_t nameIndex, ByteBlock stream);
AnchoredObject MakeAnchoredTextFrame(const CFIShape& shape, std::uint32_t nameIndex, ByteBlock stream);
PageObject MakePageTextFrame(const CFIShape& shape, std::u16string_view name, ByteBlock stream);

} // namespace zk
