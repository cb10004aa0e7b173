/*
 * Builds the VML element trees for text frames and embedded OLE objects inside a run. A text frame
 * becomes a `w:pict` with one shape, and the caller gets back the content element to fill. An OLE
 * object becomes a `w:object` with a picture shape and an `o:OLEObject` that points to that shape
 * by its id. Both paths take the shape's name from the shared name table and its z-index from the
 * shared stacking order. The fallback box goes through the text frame path, so it is placed and
 * sized like a frame.
 */
#include "drawing/export/vml_writer.h"

#include "core/values/units.h"
#include "drawing/export/object_names.h"
#include "drawing/export/stacking_order.h"
#include "drawing/export/vml_style.h"
#include "export/formats/values.h"
#include "package/opc/package_writer.h"

#include <algorithm>
#include <utility>

namespace zk::exp {
namespace {

// The path of a text frame is written in these units, so 21600 stands for the full width or height
// whatever size the style gives.
constexpr std::u16string_view kCoordinateSpace = u"21600,21600";

/// Insets the picture by the width of its line.
constexpr std::u16string_view kPictureFormulas[] = {
    u"if lineDrawn pixelLineWidth 0",
    u"sum @0 1 0",
    u"sum 0 0 @1",
    u"prod @2 1 2",
    u"prod @3 21600 pixelWidth",
    u"prod @3 21600 pixelHeight",
    u"sum @0 0 1",
    u"prod @6 1 2",
    u"prod @7 21600 pixelWidth",
    u"sum @8 21600 0",
    u"prod @7 21600 pixelHeight",
    u"sum @10 21600 0",
};

// The id is what WriteOleShape refers to as `#_x0000_t75`, so the two texts must stay in step.
void WritePictureShapetype(CQevDomNode parent)
{
    const CQevDomNode type = parent.AddChild(v::shapetype)
                                 .SetAttribute(attr::id, u"_x0000_t75")
                                 .SetAttribute(attr::coordsize, kCoordinateSpace)
                                 .SetAttribute(o::spt, u"75")
                                 .SetAttribute(o::preferrelative, u"t")
                                 .SetAttribute(attr::path, u"m@4@5l@4@11@9@11@9@5xe")
                                 .SetAttribute(attr::filled, u"f")
                                 .SetAttribute(attr::stroked, u"f");
    type.AddChild(v::stroke).SetAttribute(attr::joinstyle, u"miter");
    const CQevDomNode formulas = type.AddChild(v::formulas);
    for (const std::u16string_view formula : kPictureFormulas)
        formulas.AddChild(v::f).SetAttribute(attr::eqn, formula);
    type.AddChild(v::path)
        .SetAttribute(o::extrusionok, u"f")
        .SetAttribute(attr::gradientshapeok, u"t")
        .SetAttribute(o::connecttype, u"rect");
    type.AddChild(o::lock).SetAttribute(v::ext, u"edit").SetAttribute(attr::aspectratio, u"t");
}

void WriteTransparency(CQevDomNode shape, const ExportObject& object)
{
    // An opaque object gets no `v:fill`, which leaves VML's default of full opacity.
    if (object.header.transparency != 0)
        shape.AddChild(v::fill).SetOpacity(object.header.transparency);
}

std::u16string_view WrapName(ObjectWrap wrap)
{
    switch (wrap) {
    case ObjectWrap::kTopAndBottom: return u"topAndBottom";
    case ObjectWrap::kSquare: return u"square";
    // Kinds of wrapping without a case of their own are written as no wrapping.
    default: return u"none";
    }
}

void WriteWrap(CQevDomNode shape, const ExportObject& object)
{
    shape.AddChild(w10::wrap).SetAttribute(attr::type, WrapName(object.header.wrap));
}

std::string FormatInsets(const HostSides<I16>& insets)
{
    // VML reads the insets as left, top, right, bottom, which is not the order of CSS margins.
    return FormatPoints(insets.left) + ',' + FormatPoints(insets.top) + ',' + FormatPoints(insets.right) + ',' +
           FormatPoints(insets.bottom);
}

} // namespace

CQevDomNode VmlWriter::WriteTextBox(CQevDomNode run, const ExportObject& object, const PageRecord& page)
{
    const CQevDomNode shape = WriteFrameShape(run.AddChild(w::pict), object, page);
    // Locks the shape of a page background against being selected in an editor.
    if (object.source == ObjectSource::kPageBackground)
        shape.AddChild(o::lock).SetAttribute(v::ext, u"edit").SetAttribute(attr::selection, u"t");
    WriteTransparency(shape, object);
    shape.AddChild(v::stroke).SetAttribute(attr::joinstyle, u"miter");
    shape.AddChild(v::path).SetAttribute(attr::gradientshapeok, u"t").SetAttribute(o::connecttype, u"rect");
    const CQevDomNode textBox = shape.AddChild(v::textbox).SetAttribute(attr::inset, FormatInsets(page.margins));
    WriteWrap(shape, object);
    if (!object.IsAnchored())
        shape.AddChild(w10::anchorlock);
    return textBox.AddChild(w::txbxContent);
}

CQevDomNode VmlWriter::WriteFrameShape(CQevDomNode parent, const ExportObject& object, const PageRecord& page)
{
    // A copy, because the prefix belongs to this shape's id and must not reach the shared name.
    std::u16string name(names_.NameOf(object.nameId));
    if (object.source == ObjectSource::kPageBackground)
        AddIgnorePrefix(name);

    const CQevDomNode shape = parent.AddChild(v::shape)
                                  .SetAttribute(attr::id, name)
                                  .SetAttribute(attr::coordsize, kCoordinateSpace)
                                  .SetAttribute(o::spt, u"202")
                                  .SetAttribute(attr::path, u"m,l,21600r21600,l21600,xe");
    // An automatic colour writes no attribute. For others the mask drops the bits outside kWhite
    // before the hex digits are made.
    if (!IsAutoColor(page.pageColor))
        shape.SetAttribute(attr::fillcolor, u"#" + FormatHexColor(page.pageColor & kWhite));
    // VML strokes a shape unless told otherwise, so a frame without a border has to say so.
    if (page.borderWidth == 0)
        shape.SetAttribute(attr::stroked, u"f");
    // A stroke weight without a unit counts as EMU, hence the conversion: 20 twips become 12700.
    return shape.SetAttribute(attr::strokeweight, TwipsToEmu(page.borderWidth))
        .SetAttribute(attr::style, FrameStyle(object, page.borderWidth));
}

/// The host's box includes the border; the shape's runs along the middle of that line.
std::string VmlWriter::FrameStyle(const ExportObject& object, std::int32_t border)
{
    const Pair outerSize = object.DisplaySize();
    const Pair corner = object.Position();
    // Rounded up for odd widths. A box 2000 wide at 100 with a border of 15 gives a half of 8, so
    // the shape is 1985 wide at 108 and its line covers 100.5 to 2100.5.
    const std::int32_t half = (border + 1) / 2;
    // A box narrower than its border gets size 0 instead of a negative one.
    const Pair size{std::max<std::int64_t>(outerSize.x - border, 0), std::max<std::int64_t>(outerSize.y - border, 0)};
    std::string style =
        BuildShapeStyle(object, size, {corner.x + half, corner.y + half}, stacking_.NextFrameZIndex(object));
    if (!object.IsAnchored())
        AppendPositionReference(style, "char", "line");
    return style;
}

void VmlWriter::WriteOleObject(CQevDomNode run, const ExportObject& object, const OleContent& content)
{
    // Relationship ids hold within one part, so both relationships go to the part that contains
    // the run, which need not be the main document.
    CQevPackagePart& part = *run.OwnerPart();
    part.AddRelationship(RelationshipType::kOleObject, content.embedding.name, content.embedding.relationship);
    part.AddRelationship(RelationshipType::kImage, content.presentation.name, content.presentation.relationship);

    const CQevDomNode element = run.AddChild(w::object)
                                    .SetAttribute(w::dxaOrig, std::max(object.header.width.Get(), 0))
                                    .SetAttribute(w::dyaOrig, std::max(object.header.height.Get(), 0));
    // The exchange stores this part and yields the one before it. For objects in parts A, A and B,
    // the type is written with the first and the third.
    if (std::exchange(partWithShapetype_, &part) != &part)
        WritePictureShapetype(element);
    WriteOleShape(element, object, content);
    // ShapeID has to equal the id that WriteOleShape gives the shape, so both are looked up with
    // the same nameId.
    element.AddChild(o::OLEObject)
        .SetAttribute(attr::Type, u"Embed")
        .SetAttribute(attr::ProgID, content.progId)
        .SetAttribute(attr::ShapeID, names_.NameOf(object.nameId))
        .SetAttribute(attr::DrawAspect, u"Content")
        .SetAttribute(attr::ObjectID, object.nameId)
        .SetAttribute(r::id, MakeRelationshipId(content.embedding.relationship));
}

void VmlWriter::WriteOleShape(CQevDomNode parent, const ExportObject& object, const OleContent& content)
{
    const std::string style =
        BuildShapeStyle(object, object.DisplaySize(), object.Position(), stacking_.NextOleZIndex(object));
    const CQevDomNode shape = parent.AddChild(v::shape)
                                  .SetAttribute(attr::id, names_.NameOf(object.nameId))
                                  .SetAttribute(attr::type, u"#_x0000_t75")
                                  .SetAttribute(attr::style, style);
    if (!object.IsAnchored())
        shape.SetAttribute(o::ole, u"").SetAttribute(o::allowoverlap, u"f");
    WriteTransparency(shape, object);
    shape.AddChild(v::imagedata)
        .SetAttribute(r::id, MakeRelationshipId(content.presentation.relationship))
        .SetAttribute(o::title, u"");
    // An inline OLE object gets no wrap element, whereas WriteTextBox writes one for inline frames
    // too.
    if (object.IsAnchored())
        WriteWrap(shape, object);
}

void VmlWriter::WriteFallbackTextBox(CQevDomNode run, const ExportObject& object)
{
    constexpr std::int16_t kInset = 5 * kTwipsPerPoint;
    constexpr PageRecord kGreyBox{.margins = {kInset, kInset, kInset, kInset}, .pageColor = 0xCCCCCC};
    // `w:sz` counts half-points, so 16 means text of 8 points.
    constexpr int kHalfPoints = 16;

    const CQevDomNode message = WriteTextBox(run, object, kGreyBox).AddChild(w::p).AddChild(w::r);
    WriteValue(message.AddChild(w::rPr), w::sz, kHalfPoints);
    message.AddChild(w::t).SetText(u"Problem with OLE-object");
}

} // namespace zk::exp
