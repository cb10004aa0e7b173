/*
 * Splits the body of a page object into data, trailer and name, moves such objects between a
 * stream and memory, and brings the three forms of stored head to the one header that the export
 * uses. The body is kept whole, and each split is made anew from the head's trailerLength. Objects
 * read here borrow their bytes, so they are valid only as long as the stream's bytes are.
 */
#include "core/stream/host_objects.h"

#include "core/narrow.h"

#include <algorithm>

namespace zk {
namespace {

/// The trailer and the name; empty when the record has none that can be used.
ByteSpan TrailingPart(const PageObject& object)
{
    const ByteSpan body = object.body.Bytes();
    const std::uint32_t length = object.head.trailerLength;
    // The minimum of 44 bytes lets callers read a whole trailer whenever this part is not empty. A
    // length of 20, or one beyond the body, gives nothing.
    return length >= sizeof(PageObjectTrailer) && length <= body.size() ? body.last(length) : ByteSpan();
}

ObjectKind KindOrPicture(ObjectKind kind)
{
    return kind == ObjectKind::kNone ? ObjectKind::kPicture : kind;
}

} // namespace

ByteSpan PageObject::Data() const
{
    const ByteSpan bytes = body.Bytes();
    // There is no lower limit here: of 100 bytes with a trailerLength of 20, the first 80 are
    // data, although such a trailer is too short to be read.
    return head.trailerLength <= bytes.size() ? bytes.first(bytes.size() - head.trailerLength) : bytes;
}

std::u16string PageObject::Name() const
{
    ByteReader in(TrailingPart(*this));
    if (in.AtEnd())
        return {};
    const std::uint32_t nameLength = in.Read<PageObjectTrailer>().nameLength;
    const std::u16string name = in.ReadText(std::min<std::size_t>(nameLength, in.Remaining() / sizeof(char16_t)));
    const std::size_t end = name.find(u'\0');
    // Text without a terminator counts as no name.
    return end == name.npos ? std::u16string() : name.substr(0, end);
}

PageObject ReadPageObject(ByteReader& in)
{
    const auto head = in.Read<PageObjectHead>();
    return {head, ObjectData(in.Take(head.length))};
}

void WritePageObject(ByteWriter& out, const PageObject& object)
{
    PageObjectHead head = object.head;
    // Only this length is renewed. trailerLength goes out as it stands, so code that changes the
    // body must keep the two in step.
    head.length = Narrow<std::uint32_t>(object.body.Bytes().size());
    out.Write(head);
    out.WriteBytes(object.body.Bytes());
}

HostObjectHeader CopyHostObjectHeader(const AnchoredObjectHead& head)
{
    HostObjectHeader header = head;
    header.kind = KindOrPicture(head.kind);
    return header;
}

HostObjectHeader HostObjectHeaderFromObject(const InlineObject& object)
{
    const InlineObjectHead& head = object.head;
    HostObjectHeader header;
    header.kind = KindOrPicture(head.kind);
    header.width = head.width.Get();
    header.height = head.height.Get();
    header.scaleX = head.uniformScale != 0 ? head.uniformScale : head.scaleX;
    header.scaleY = head.uniformScale != 0 ? head.uniformScale : head.scaleY;
    header.flags = head.flags;
    header.hostValue = object.entry.hostValue;
    header.nameIndex = object.entry.nameIndex;
    header.transparency = object.entry.transparency;
    header.dataLength = head.dataLength;
    return header;
}

HostObjectHeader HostObjectHeaderFromFrame(const PageObject& object, std::int32_t yOffset)
{
    const PageObjectHead& head = object.head;
    HostObjectHeader header;
    header.kind = KindOrPicture(head.kind);
    header.wrap = head.wrap;
    header.anchorPosition = 1;
    header.x = head.x.Get();
    // The low 16 bits count as unsigned: a stored 0xFFFF0010 gives 16. Otherwise the sum is formed
    // in 64 bits and then held to the 32-bit range, so a large offset cannot wrap around.
    header.y = head.flags.Has(ObjectFlag::kShortY) ? static_cast<std::uint16_t>(head.y.Get())
                                                   : Saturate<std::int32_t>(std::int64_t{head.y} + yOffset);
    header.width = head.width.Get();
    header.height = head.height.Get();
    header.scaleX = head.scaleX;
    header.scaleY = head.scaleY;
    header.flags = head.flags;
    header.distances = head.distances;
    header.dataLength = Narrow<std::uint32_t>(object.Data().size());
    if (ByteReader in(TrailingPart(object)); !in.AtEnd()) {
        const auto trailer = in.Read<PageObjectTrailer>();
        header.hostValue = trailer.hostValue;
        header.zOrder = trailer.zOrder;
        header.transparency = trailer.transparency;
    }
    return header;
}

} // namespace zk
