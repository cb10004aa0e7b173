// What the host needs to show one object: its kind, size and content. It becomes an object record of the stream.
#pragma once

#include "core/stream/object_records.h"
#include "drawing/model/image_format.h"
#include "platform/bytes.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zk {

struct CFIShape;

/// An embedded OLE object that is shown by its content; no other sort is imported.
struct COleObject {
    /// The DrawingML id of the object that shows it, or for VML the index of that object's name.
    std::uint32_t shapeId = 0;
    bool fromDrawingMl = false;
    SharedBytes storage; ///< The bytes of the embedding part; null when it could not be read.
};

/// What a drawing, chart or barcode keeps besides its picture.
struct ControlStore {
    SharedBytes xml;

    /// Of a drawing: one node for each shape in its XML that has text, in the order of that XML, whose story is read
    /// after the story around it and then goes with the record. The nodes belong to no tree.
    std::vector<std::shared_ptr<CFIShape>> texts;
};

/// Stands for the file name of a picture about which nothing is known.
inline constexpr std::u16string_view kUnknownFormat = u"Unknown Format";

struct CFObj {
    /// The first size that is given is the natural one; a later one becomes the scale. Each side counts only when
    /// it is positive.
    void SetDisplaySize(std::int32_t displayWidth, std::int32_t displayHeight);

    /// Gives an object that has nothing to show a frame of its size, or without a size the name kUnknownFormat.
    void SetPlaceholderPicture();

    std::uint32_t id = 0;        ///< The DrawingML id.
    std::uint32_t nameIndex = 0; ///< 1-based, in the document's names; 0 for none.
    ObjectKind kind = ObjectKind::kNone;
    std::uint32_t storyPosition = 0; ///< The 1-based position of the anchor in the story's text.
    std::u16string hyperlinkTarget;
    bool positionLocked = false;
    bool sizeLocked = false;

    std::int32_t width = 0; ///< The natural size in twips; 0 while there is none.
    std::int32_t height = 0;
    std::int32_t scaleX = kUnscaled; ///< Percent.
    std::int32_t scaleY = kUnscaled;

    std::u16string partName;       ///< The part of an embedded picture.
    std::u16string linkedFileName; ///< The file of a linked picture, which is never opened.
    Picture picture;               ///< The embedded picture, once it is loaded.

    std::shared_ptr<ControlStore> control; ///< Of a drawing, chart or barcode; null for none.

    /// Makes the record an OLE record, whatever `kind` says, provided that its storage is a compound file.
    std::optional<COleObject> oleObject;
};

using ObjectList = std::vector<std::shared_ptr<CFObj>>;

/// The nodes that hold the text of a drawing's shapes; none for any other object.
inline std::span<const std::shared_ptr<CFIShape>> ShapeTextsOf(const CFObj& object)
{
    if (!object.control)
        return {};
    return object.control->texts;
}

/// An inline drawing whose record was written before the stories of its shapes were read.
struct DrawingWithText {
    std::size_t record = 0; ///< Among the inline objects of its block.
    std::shared_ptr<CFObj> object;
};

} // namespace zk
