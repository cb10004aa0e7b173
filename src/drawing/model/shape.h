// The tree of drawing objects. Every picture, shape, group, canvas and text box, of DrawingML or VML, is one node,
// which carries what is needed to place it. Lengths are twips.
#pragma once

#include "core/values/color.h"
#include "core/values/units.h"
#include "drawing/model/host_object.h"
#include "drawing/model/ooxml_fills.h"
#include "drawing/model/placement.h"
#include "drawing/model/story_place.h"
#include "package/xml/xml_document.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zk {

namespace ooxml {
struct CT_Anchor;
struct CT_Inline;
struct CT_Picture;
struct CT_WordprocessingCanvas;
struct CT_WordprocessingGroup;
struct CT_WordprocessingShape;
} // namespace ooxml

class TBlock;
struct CDocData;
struct CFIShape;

using ShapeList = std::vector<std::shared_ptr<CFIShape>>;

/// A node that would lie deeper is dropped when it begins, so a tree may be walked recursively.
inline constexpr std::uint32_t kMaxShapeDepth = 32;

inline constexpr Box kDefaultTextInsets{144, 72, 144, 72};

enum class ShapeFlag : std::uint32_t {
    kGroup = 1 << 0,       ///< Has children, which lie in its child space.
    kInline = 1 << 1,      ///< `wp:inline`, or VML's static position.
    kFloating = 1 << 2,    ///< A top-level object that is not inline.
    kPageObject = 1 << 3,  ///< Of a header or footer, and placed on the page rather than at its paragraph.
    kDropped = 1 << 4,     ///< Is not converted; everything passes it over.
    kInTable = 1 << 5,     ///< Began while a table was open.
    kAsCharacter = 1 << 6, ///< A VML object that is positioned as a character.
    kBehindText = 1 << 7,
    kHasLine = 1 << 8,
    kLayoutInCell = 1 << 9,
    kHasFill = 1 << 10,
    kGrowsToFit = 1 << 11, ///< A text box that takes the size of its text.
    kIgnorePrefixChecked = 1 << 12,
    kChild = 1 << 13,       ///< A member of a group or canvas.
    kContentRoot = 1 << 14, ///< A `v:shape` directly in `w:pict` with no position.
    kWrapGiven = 1 << 15,   ///< A wrap element was read.
    kDrawingMl = 1 << 16,
};
using ShapeFlags = Flags<ShapeFlag>;

/// VML's number for a form; `o:spt` may give any from kNone to kTextBox.
enum class ShapeType : std::uint8_t {
    kNone = 0,
    kRectangle = 1,
    kRoundedRectangle = 2,
    kOval = 3,
    kTextSimple = 24,
    kPictureFrame = 75,
    kTextBox = 202,
};

struct ShapePoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

struct CFIShape {
    bool IsGroup() const { return flags.Has(ShapeFlag::kGroup); }
    bool IsDropped() const { return flags.Has(ShapeFlag::kDropped); }

    /// Whether it has a story of its own and stands in the text like a character.
    bool IsCharacterTextBox() const;

    /// These two set the node and its record alike.
    void SetKind(ObjectKind newKind) { object->kind = kind = newKind; }
    void SetBox(ShapePoint origin, std::int32_t width, std::int32_t height);

    /// Appends a member, which takes this node's place in the story.
    void AddChild(std::shared_ptr<CFIShape> child);

    /// Takes a member out, and returns the position that it had: the end, when it is none.
    ShapeList::iterator RemoveChild(const CFIShape& child);

    /// These three reach every descendant too.
    void SetPlacement(const StoryPlace& newPlace);
    void SetObjectNumber(std::uint32_t number);
    void MarkPageObject(bool isPageObject);

    /// In a header or footer this decides whether a top-level object is a page object.
    void SetVerticalReference(std::optional<VerticalReference> reference);

    /// Takes over the one colour and opacity in which the host paints a DrawingML fill, which stays as it was read.
    /// What has no colour of its own gets `defaultColor`.
    void ApplyShapeFill(const ooxml::EG_FillProperties& fill, Color defaultColor);

    /// Reduces a DrawingML line to what the host can paint, in place, and takes it over.
    void ApplyLineProperties(ooxml::CT_LineProperties& line, Color defaultColor);

    /// Completes the line of the shape's model from that of its style.
    void ApplyThemeLine(const ooxml::CT_LineProperties& styleLine);

    /// Gives each axis a reference, and either an alignment or a percentage.
    void NormalizeWrapSettings();

    /// Scales the child space and every descendant by two ratios.
    void ScaleChildren(std::int32_t xNumerator, std::int32_t xDenominator, std::int32_t yNumerator,
                       std::int32_t yDenominator);

    /// Settles the boxes and placed origins of a top-level object and its descendants, once. As the host knows no
    /// groups, the wrapping of a group moves to its first member that has content. Returns the extent of them all.
    Box ComputeBounds();

    ShapeFlags flags{ShapeFlag::kHasLine, ShapeFlag::kHasFill};
    ShapeType shapeType = ShapeType::kNone;
    ObjectKind kind = ObjectKind::kNone;
    std::uint32_t id = 0;        ///< The DrawingML id.
    std::uint32_t nameIndex = 0; ///< 1-based, in the document's names; 0 for none.
    StoryPlace place;

    CFIShape* parent = nullptr;
    ShapeList children;      ///< In document order; none is null.
    std::uint32_t depth = 0; ///< 1 for a top-level object.

    /// A top-level DrawingML object has one of the first two; which of the others it has tells what it is.
    std::shared_ptr<ooxml::CT_Anchor> anchor;
    std::shared_ptr<ooxml::CT_Inline> inlineDrawing;
    std::shared_ptr<ooxml::CT_Picture> picture;
    std::shared_ptr<ooxml::CT_WordprocessingShape> shape;
    std::shared_ptr<ooxml::CT_WordprocessingGroup> group;
    std::shared_ptr<ooxml::CT_WordprocessingCanvas> canvas;

    std::shared_ptr<CFObj> object;  ///< The record that the readers fill.
    std::shared_ptr<CFObj> emitted; ///< The record that the host gets; null for a node that gives none.

    std::optional<XmlDocument> textBoxXml;           ///< The `w:txbxContent`, until its story is read.
    std::vector<std::shared_ptr<TBlock>> textBlocks; ///< That story.
    std::shared_ptr<CDocData> docData;               ///< That story's document data.
    Box textInsets = kDefaultTextInsets;

    /// A member's box is in its parent's child space until the group is laid out.
    Box box;
    Box childSpace;
    ShapePoint coordOrigin;
    ShapePoint coordSize{1000, 1000};
    ShapePoint placed; ///< The final position of the box.

    AxisPosition<HorizontalReference> horizontal;
    AxisPosition<VerticalReference> vertical; ///< Its reference is set through SetVerticalReference.
    RelativeSize relativeWidth;
    RelativeSize relativeHeight;

    WrapType wrapType = WrapType::kNone;
    Box wrapDistances{180, 0, 180, 0};
    ObjectFlags wrapSide;    ///< Among kObjectAlignment.
    std::int64_t zOrder = 0; ///< As read, signed or not, until the stacking order is assigned.

    std::optional<Color> fillColor;
    std::int32_t opacity = kFixedOne; ///< A 16.16 fraction.
    std::int32_t lineWidth = 15;
};

/// Visits the node and its descendants, parents first, and passes over what is dropped.
template <class Visitor>
void ForEachShape(CFIShape& shape, const Visitor& visit)
{
    if (shape.IsDropped())
        return;
    visit(shape);
    for (const auto& child : shape.children)
        ForEachShape(*child, visit);
}

} // namespace zk
