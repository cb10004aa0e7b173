// Turns imported objects into the object records of the host stream.
#pragma once

#include "core/budget.h"
#include "core/stream/host_objects.h"
#include "drawing/model/ole_storage.h"
#include "drawing/model/shape.h"
#include "platform/screen.h"

#include <optional>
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

    /// The records of a block's inline objects. Their names are added to the block's.
    std::vector<InlineObject> WriteObjectRecords(const ObjectList& objects, const StringList& documentNames,
                                                 StringList& blockNames);

    /// The record of the node's emitted object, shown at the size of the node's box. `nameIndex` is that of its name
    /// among the block's strings.
    std::optional<AnchoredObject> WriteAnchoredRecord(const CFIShape& shape, std::uint32_t nameIndex);

    /// The same for a page object. Its position is left 0.
    std::optional<PageObject> WritePageRecord(const CFIShape& shape, std::u16string_view name);

private:
    std::optional<ObjectRecord> WriteEmitted(const CFIShape& shape);
    std::optional<ObjectRecord> WriteObjectRecord(const CFObj& object);
    void WriteOleData(ByteBlock& data, const CFObj& object, ByteSpan storage);
    void WriteControlData(ByteBlock& data, ByteSpan controlData);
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
