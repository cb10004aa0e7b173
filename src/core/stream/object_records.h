// The stored records of embedded objects. A record is a head of one of three forms, chosen by where the object
// stands, followed by data whose form depends on the object's kind.
#pragma once

#include "core/stored.h"

#include <array>
#include <cstdint>

namespace zk {

enum class ObjectKind : std::uint16_t {
    kNone = 0,                ///< In a stored head it is read as a picture.
    kPicture = 0x8000,        ///< Data: a picture body.
    kOle = 0x8001,            ///< Data: OleObjectHead, the compound file, OleObjectTail.
    kTextFrame = 0x8007,      ///< Data: a nested document stream.
    kPageBackground = 0x8008, ///< Data: a nested document stream.
    kChart = 0x8009,          ///< Data: ControlHead, the control's data, a picture body.
    kBarcode = 0x8010,        ///< Data as for a chart.
    kDrawing = 0x8011,        ///< Data as for a chart; the control's data is the shape's XML, and its texts.
};

/// Whether the data of this kind opens with a ControlHead.
constexpr bool IsControlKind(ObjectKind kind)
{
    return kind == ObjectKind::kChart || kind == ObjectKind::kBarcode || kind == ObjectKind::kDrawing;
}

enum class ObjectFlag : std::uint16_t {
    kAlignLeft = 0x0002,
    kAlignRight = 0x0004,
    kAlignCenter = 0x0008,
    kBehindText = 0x0020,
    kPositionLocked = 0x0100,
    kSizeLocked = 0x0200,
    kShortY = 0x1000, ///< PageObjectHead only: the low 16 bits of `y` are the whole position, with no offset to add.
    kHidden = 0x4000, ///< The import gives it to every OLE object.
};
using ObjectFlags = Flags<ObjectFlag>;

/// The side of its column that an object keeps to.
inline constexpr ObjectFlags kObjectAlignment{ObjectFlag::kAlignLeft, ObjectFlag::kAlignRight,
                                              ObjectFlag::kAlignCenter};

enum class ObjectWrap : std::uint16_t {
    kInline = 0,
    kNone = 1,
    kTopAndBottom = 2,
    kSquare = 3,
};

inline constexpr std::uint16_t kUnscaled = 100; ///< Percent. A stored scale of 0 means the same.

/// How far the surrounding text keeps away, in twips.
struct WrapDistances {
    I16 left;
    I16 top;
    I16 right;
    I16 bottom;
};

/// The head of an object that stands in the text as a character.
struct InlineObjectHead {
    Stored<ObjectKind> kind;
    U16 reserved;
    ObjectFlags flags;
    U16 scaleX; ///< Percent.
    U16 scaleY;
    I16 width; ///< Twips, at 100 percent.
    I16 height;
    U16 uniformScale; ///< When not 0, it stands for both scales.
    U32 dataLength;
};
static_assert(sizeof(InlineObjectHead) == 20);

/// What a block keeps about each inline object in its list of object entries.
struct ObjectEntry {
    U32 reserved0;
    U32 hostValue;    ///< The host's own; the import leaves it 0.
    U16 nameIndex;    ///< 1-based, in the block's strings; 0 for none.
    U16 transparency; ///< 0 (opaque) to 255.
    std::array<std::uint8_t, 30> reserved12{};
};
static_assert(sizeof(ObjectEntry) == 42);

/// The head of an object that floats beside a paragraph of its block.
struct AnchoredObjectHead {
    U32 reserved0;
    Stored<ObjectKind> kind;
    Stored<ObjectWrap> wrap;
    U16 anchorPosition; ///< 1-based, in the block's text.
    I32 x;              ///< Twips; the wrap distances lie inside this corner.
    I32 y;
    I32 width; ///< Twips, at 100 percent.
    I32 height;
    U16 scaleX; ///< Percent.
    U16 scaleY;
    ObjectFlags flags;
    WrapDistances distances;
    U32 hostValue;    ///< The host's own; the import leaves it 0.
    U16 nameIndex;    ///< 1-based, in the block's strings; 0 for none.
    I32 zOrder;       ///< Negative behind the text.
    U16 transparency; ///< 0 (opaque) to 255.
    U32 reserved52;
    U32 dataLength;
};
static_assert(sizeof(AnchoredObjectHead) == 60);

/// The head of an object that is placed on the page: one of a header or footer, or of the document itself.
/// The data is followed by a PageObjectTrailer and the object's name.
struct PageObjectHead {
    U32 trailerLength; ///< The trailer and the name.
    Stored<ObjectKind> kind;
    Stored<ObjectWrap> wrap;
    I16 x; ///< Twips.
    I32 y;
    I16 width; ///< Twips, at 100 percent.
    I16 height;
    U16 scaleX; ///< Percent.
    ObjectFlags flags;
    U32 length; ///< Everything behind this head: data, trailer and name.
    U16 scaleY;
    WrapDistances distances;
};
static_assert(sizeof(PageObjectHead) == 36);

struct PageObjectTrailer {
    U32 reserved0;
    U32 hostValue;    ///< The host's own; the import leaves it 0.
    U32 nameLength;   ///< Bytes of the UTF-16 name that follows, with its terminator; 0 for no name.
    I32 zOrder;       ///< Negative behind the text.
    U16 transparency; ///< 0 (opaque) to 255.
    std::array<std::uint8_t, 26> reserved18{};
};
static_assert(sizeof(PageObjectTrailer) == 44);

inline constexpr std::uint32_t kControlVersion = 100;

/// Opens the data of a chart, barcode or drawing.
struct ControlHead {
    U32 version = kControlVersion;
    U32 dataOffset = 16; ///< From the start of this head.
    U32 dataLength;
    U32 reserved;
};
static_assert(sizeof(ControlHead) == 16);

/// In the control's data of a drawing, behind its XML and a zero byte, one opens each text of the shapes that keep a
/// place for it in that XML, in their order. The text follows as a nested document stream; a length of 0 is no text.
struct ShapeTextHead {
    U32 length;
};
static_assert(sizeof(ShapeTextHead) == 4);

/// A file extension in lower-case ASCII, filled up with zeros.
using PictureExtension = std::array<char, 4>;

/// Opens a picture body. There follow `linkLength` bytes of file name in the document's code page and a u16 0; then
/// either `extraLength` bytes and the picture itself, or for a linked picture a LinkedPictureHead.
struct PictureHead {
    U16 reserved0;
    U16 version = 220;
    U32 bodyLength; ///< This head included.
    U16 scaleX;     ///< Percent.
    U16 scaleY;
    U32 reserved12;
    U16 linkLength; ///< 0 for an embedded picture.
    U16 extraLength;
    PictureExtension extension{};
};
static_assert(sizeof(PictureHead) == 24);

/// Where the bytes of an embedded picture begin in its body, apart from `PictureHead::extraLength`.
inline constexpr std::uint32_t kEmbeddedPictureOffset = sizeof(PictureHead) + sizeof(U16);

/// Precedes the UTF-16 copy of a linked picture's file name, which a LinkedPictureTail follows.
struct LinkedPictureHead {
    U32 version = 1;
    U32 nameLength; ///< In bytes, with the terminator.
    U32 reserved;
};
static_assert(sizeof(LinkedPictureHead) == 12);

struct LinkedPictureTail {
    std::array<std::uint8_t, 12> reserved{};
};

using OleClassName = std::array<char, 10>;
inline constexpr OleClassName kOleClassName{'C', 'Q', 'z', 'o', 'b', 'j', 'I', 't', 'e', 'm'};

/// Opens the data of an OLE object; the defaults are those of the host's own class of objects.
struct OleObjectHead {
    /// The import writes this head plus the storage, so the data less its tail; the host counts all that follows
    /// this field.
    U32 length;
    U16 newClassTag = 0xFFFF;
    U16 schema;
    U16 classNameLength = sizeof(OleClassName);
    OleClassName className = kOleClassName;
    U32 version = 0x100;
    U32 objectNumber; ///< Counts the OLE objects of a document from 1.
    U32 aspect = 1;   ///< The content, as opposed to an icon.
    U16 reserved32;
    U32 contentAspect = 1;
    U32 storageLength;
};
static_assert(sizeof(OleObjectHead) == 42);

struct OleObjectTail {
    std::array<std::uint8_t, 8> reserved{};
    I32 width; ///< Screen pixels.
    I32 height;
};
static_assert(sizeof(OleObjectTail) == 16);

} // namespace zk
