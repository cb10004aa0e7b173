// Builds the object records of a host stream by hand.
#pragma once

#include "support/export.h"

namespace zk::test {

// The record is the head, a zero 16-bit word and then the picture's bytes. Without bytes,
// bodyLength is exactly kEmbeddedPictureOffset, a case of its own in the picture tests. The
// extension is copied whole, so it has to fit head.extension.
inline ByteBlock EmbeddedPicture(ByteSpan bytes = ToBytes("pixels"), std::string_view extension = "png")
{
    PictureHead head;
    head.bodyLength = Narrow<std::uint32_t>(kEmbeddedPictureOffset + bytes.size());
    std::ranges::copy(extension, head.extension.begin());

    ByteBlock data;
    ByteWriter out(data);
    out.Write(head);
    out.Write(U16{});
    out.WriteBytes(bytes);
    return data;
}

// Puts the head, the XML and a complete picture record one after the other. dataLength counts the
// XML alone. An empty picture leaves just the head and the XML, which the round-trip tests compare
// against.
inline ByteBlock ControlData(std::string_view xml, ByteSpan picture = EmbeddedPicture())
{
    ByteBlock data;
    ByteWriter out(data);
    out.Write(ControlHead{.dataLength = Narrow<std::uint32_t>(xml.size())});
    out.WriteArray(xml);
    out.WriteBytes(picture);
    return data;
}

/// A story of one paragraph, without insets.
inline ByteBlock FrameData(std::u16string_view text, PageRecord page = {.margins = {}})
{
    StreamBuilder frame;
    frame.AddBlock(text);
    frame.docData.page = page;
    return frame.Build();
}

/// Appends an object character to the text. Like all objects here, it measures 1440 by 720 twips.
inline InlineObject& AddInline(HostBlock& block, ObjectKind kind, ByteBlock data, std::u16string_view name = {})
{
    InlineObject object{.head = {.kind = kind, .width = 1440, .height = 720}, .data = ObjectData(std::move(data))};
    object.entry.nameIndex = Narrow<std::uint16_t>(block.strings.FindOrAdd(name));
    // Positions count from 1, so size + 1 is the place just behind the text: 2 for a block that
    // holds "a".
    block.InsertObjectCharacters({{Narrow<std::uint32_t>(block.text.size() + 1), std::move(object)}});
    return block.objects.back();
}

// Leaves the text as it is, since an anchored object has no character there. Change the returned
// head before adding another object, because the list may move when it grows.
inline AnchoredObjectHead& AddAnchored(HostBlock& block, std::uint16_t position, std::u16string_view name,
                                       ObjectKind kind = ObjectKind::kPicture, ByteBlock data = EmbeddedPicture())
{
    AnchoredObjectHead head{.kind = kind, .anchorPosition = position, .width = 1440, .height = 720};
    head.nameIndex = Narrow<std::uint16_t>(block.strings.FindOrAdd(name));
    block.anchoredObjects.push_back({head, ObjectData(std::move(data))});
    return block.anchoredObjects.back().head;
}

inline PageObject MakePageObject(ObjectKind kind, ByteBlock data, std::int32_t zOrder = 0)
{
    // The trailer follows the object's own bytes, so it has to be appended before the data is
    // moved away.
    ByteWriter(data).Write(PageObjectTrailer{.zOrder = zOrder});
    return {{.trailerLength = sizeof(PageObjectTrailer), .kind = kind, .width = 1440, .height = 720},
            ObjectData(std::move(data))};
}

/// A document of one inline object.
inline StreamBuilder StreamWith(ObjectKind kind, ByteBlock data)
{
    StreamBuilder stream;
    AddInline(stream.AddBlock(u"a"), kind, std::move(data), u"Object");
    return stream;
}

/// What an import makes of the stream's export.
inline DecodedStream OutAndIn(const StreamBuilder& stream)
{
    return DecodeStream(RunImport(RunExport(stream.Build()).package).stream);
}

} // namespace zk::test
