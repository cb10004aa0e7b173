// Object records in memory: a stored head with the data behind it.
#pragma once

#include "core/byte_reader.h"
#include "core/byte_writer.h"
#include "core/stream/object_records.h"

#include <memory>
#include <string>
#include <utility>

namespace zk {

/// The bytes behind an object's head. They may be large, so they are never copied.
class ObjectData {
public:
    ObjectData() = default;

    /// Bytes that stay where they are, in the stream being read.
    explicit ObjectData(ByteSpan borrowed) : bytes_(borrowed) {}

    explicit ObjectData(ByteBlock&& owned) : owner_(std::make_shared<ByteBlock>(std::move(owned))), bytes_(*owner_) {}

    ByteSpan Bytes() const { return bytes_; }

private:
    SharedBytes owner_;
    ByteSpan bytes_;
};

// When one of these is written, the length in its head is taken from its data.

struct InlineObject {
    InlineObjectHead head;
    ObjectEntry entry;
    ObjectData data;
};

struct AnchoredObject {
    AnchoredObjectHead head;
    ObjectData data;
};

struct PageObject {
    PageObjectHead head;
    ObjectData body; ///< The data, the trailer and the name.

    /// The body without trailer and name.
    ByteSpan Data() const;

    /// Empty when there is none.
    std::u16string Name() const;
};

PageObject ReadPageObject(ByteReader& in);
void WritePageObject(ByteWriter& out, const PageObject& object);

/// What the export knows of an object, whichever head it came with. Its kind is never kNone.
using HostObjectHeader = AnchoredObjectHead;

HostObjectHeader CopyHostObjectHeader(const AnchoredObjectHead& head);
HostObjectHeader HostObjectHeaderFromObject(const InlineObject& object);

/// `yOffset` is added to the stored position unless that is flagged kShortY.
HostObjectHeader HostObjectHeaderFromFrame(const PageObject& object, std::int32_t yOffset);

} // namespace zk
