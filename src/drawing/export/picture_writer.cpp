/*
 * Turns one picture or control into a w:drawing element inside a run, and ties the run's part to
 * the image behind it. WritePictureDrawing adds the relationships first, then writes either the
 * shape that a drawing keeps or a plain pic:pic. Both ways go through WriteDrawing, which builds
 * the frame, with WriteAnchor for an anchored object, and hands back the a:graphicData to be
 * filled. The relationship numbers in the content join the two sides: elements refer to the
 * numbers under which the part was related. Lengths are converted from twips to EMU before they
 * reach the frame.
 */
#include "drawing/export/picture_writer.h"

#include "core/text/numbers.h"
#include "core/values/units.h"
#include "drawing/export/object_names.h"
#include "drawing/export/object_parts.h"
#include "drawing/export/stacking_order.h"
#include "drawing/export/stored_shape.h"
#include "drawing/model/control_extensions.h"
#include "package/opc/package_writer.h"

#include <algorithm>

namespace zk::exp {
namespace {

Pair ToEmu(Pair twips)
{
    return {TwipsToEmu(twips.x), TwipsToEmu(twips.y)};
}

// Cuts a negative distance to zero, because the dist attributes of a placement are unsigned: 20
// twips give 12700 EMU, -20 give 0. The type of max is spelled out so that the literal 0 need not
// match the converted length.
std::int64_t WrapDistance(std::int16_t twips)
{
    return std::max<std::int64_t>(TwipsToEmu(twips), 0);
}

NameToken WrapElement(ObjectWrap wrap)
{
    switch (wrap) {
    case ObjectWrap::kTopAndBottom: return wp::wrapTopAndBottom;
    case ObjectWrap::kSquare: return wp::wrapSquare;
    // A wrap without an element of its own here becomes wp:wrapNone, so an anchor gets one wrap
    // element whatever the value.
    default: return wp::wrapNone;
    }
}

// Call it only when an alignment flag is set, since with none it answers right. Centre is tested
// first and so wins over left when both are present.
std::u16string_view Alignment(ObjectFlags flags)
{
    if (flags.Has(ObjectFlag::kAlignCenter))
        return u"center";
    return flags.Has(ObjectFlag::kAlignLeft) ? u"left" : u"right";
}

std::u16string LinkFileName(const std::u16string& link)
{
    // Without a backslash rfind gives npos, and npos + 1 wraps to 0, so the whole string is kept.
    // In C:\pics\a.bmp the last one is at 7 and the name starts at 8.
    return link.substr(link.rfind(u'\\') + 1);
}

void AddRelationships(CQevPackagePart& part, const PictureContent& content)
{
    // WriteExtensionList writes r:id for a control's part on the same condition. The two tests
    // must stay alike, or an id would lead to no relationship.
    if (content.control && content.control->part)
        part.AddRelationship(RelationshipType::kCustomXml, content.control->part->name,
                             content.control->part->relationship);
    // WritePicture chooses between r:link and r:embed by the same flag, so that the attribute
    // agrees with the kind of relationship.
    if (content.isLinked)
        part.AddExternalRelationship(RelationshipType::kImage, content.picture.name, content.picture.relationship);
    else
        part.AddRelationship(RelationshipType::kImage, content.picture.name, content.picture.relationship);
}

/// Fills a list with the extension by which an import knows a control, and returns the control's element in it.
CQevDomNode WriteExtensionList(CQevDomNode list, std::u16string_view uri, ObjectKind kind,
                               const ControlContent& control)
{
    const CQevDomNode element = list.AddChild(a::ext).SetAttribute(attr::uri, uri).AddChild(qz19::Vorlix);
    // The control's name goes under qz23 for a drawing and under qz19 for other kinds, though the
    // element itself is in qz19 either way.
    element.SetAttribute(kind == ObjectKind::kDrawing ? qz23::val : qz19::val, ControlName(kind));
    // Written only when it differs from kControlVersion, so an element without the attribute
    // stands for that version.
    if (control.version != kControlVersion)
        element.SetAttribute(qz19::version, control.version);
    if (control.part)
        element.SetAttribute(r::id, MakeRelationshipId(control.part->relationship));
    return element;
}

void WriteNonVisualProperties(CQevDomNode parent, const ExportObject& object, const PictureContent& content)
{
    // The id is a constant here; the object's own number is on wp:docPr, which WriteDrawing fills.
    // An embedded picture with nameId 7 is called Image 7.
    parent.AddChild(pic::cNvPr)
        .SetAttribute(attr::id, u"0")
        .SetAttribute(attr::name,
                      content.isLinked ? LinkFileName(content.picture.name) : u"Image " + FormatInt(object.nameId));

    const CQevDomNode properties = parent.AddChild(pic::cNvPicPr);
    if (const ObjectFlags flags = object.header.flags;
        flags.Has({ObjectFlag::kPositionLocked, ObjectFlag::kSizeLocked})) {
        const CQevDomNode locks = properties.AddChild(a::picLocks);
        if (flags.Has(ObjectFlag::kPositionLocked))
            locks.SetAttribute(attr::noMove, true);
        if (flags.Has(ObjectFlag::kSizeLocked))
            locks.SetAttribute(attr::noResize, true);
    }
    if (content.control)
        WriteExtensionList(properties.AddChild(a::extLst), kPictureControlExtension, object.header.kind,
                           *content.control);
}

void WritePicture(CQevDomNode graphicData, const ExportObject& object, const PictureContent& content, Pair size)
{
    const CQevDomNode picture = graphicData.SetAttribute(attr::uri, NamespaceUri(NamespaceId::kPic)).AddChild(pic::pic);
    WriteNonVisualProperties(picture.AddChild(pic::nvPicPr), object, content);

    const CQevDomNode fill = picture.AddChild(pic::blipFill);
    fill.AddChild(a::blip).SetAttribute(content.isLinked ? r::link : r::embed,
                                        MakeRelationshipId(content.picture.relationship));
    fill.AddChild(a::stretch).AddChild(a::fillRect);

    const CQevDomNode properties = picture.AddChild(pic::spPr);
    const CQevDomNode transform = properties.AddChild(a::xfrm);
    // Zero, since the place on the page is kept by the frame around the picture.
    transform.AddChild(a::off).SetAttribute(attr::x, u"0").SetAttribute(attr::y, u"0");
    transform.AddChild(a::ext).SetAttribute(attr::cx, size.x).SetAttribute(attr::cy, size.y);
    properties.AddChild(a::prstGeom).SetAttribute(attr::prst, u"rect").AddChild(a::avLst);
}

} // namespace

// The relationships come first because both forms refer to the picture's, the shape through its
// pict attribute. The stored shape is loaded before anything is added to the run, so a failed load
// leaves nothing half written and falls through to the plain picture. An object of kind kDrawing
// must come with content.control.
std::vector<ShapeText> PictureWriter::WritePictureDrawing(CQevDomNode run, const ExportObject& object,
                                                          const PictureContent& content)
{
    AddRelationships(*run.OwnerPart(), content);
    const Bounds bounds{ToEmu(object.Position()), ToEmu(object.DisplaySize())};
    if (object.header.kind == ObjectKind::kDrawing) {
        if (const auto shape = StoredShape::LoadStoredShapeXml(parser_, content.control->data))
            return WriteShape(run, object, content, *shape, bounds);
    }
    WritePicture(WriteDrawing(run, object, content, bounds), object, content, bounds.size);
    return {};
}

std::vector<ShapeText> PictureWriter::WriteShape(CQevDomNode run, const ExportObject& object,
                                                 const PictureContent& content, const StoredShape& shape, Bounds bounds)
{
    // A canvas fills the host's box, which the import took from the canvas's extent without room for its outline.
    const auto [offset, width, height] = shape.ReadStoredShapeGeometry();
    // The bounds are a copy, corrected here before the frame is written. A position of 914400 with
    // an offset of -12700 becomes 901700; a width or height that the shape does not state leaves
    // the host's.
    bounds.position = {bounds.position.x + offset.x, bounds.position.y + offset.y};
    bounds.size = {width.value_or(bounds.size.x), height.value_or(bounds.size.y)};

    const CQevDomNode choice = run.AddChild(mc::AlternateContent).AddChild(mc::Choice);
    // A consumer that does not understand the namespace named here passes over this choice.
    choice.SetAttribute(attr::Requires, NamespacePrefix(shape.Namespace()));
    const CQevDomNode graphicData = WriteDrawing(choice, object, content, bounds);
    graphicData.SetAttribute(attr::uri, NamespaceUri(shape.Namespace()));
    ShapeCopy copy = shape.WriteStoredShape(graphicData, object.nameId, names_, content.control->texts);
    // Must follow WriteStoredShape, which supplies the list to fill.
    WriteExtensionList(copy.extensionList, kShapeControlExtension, ObjectKind::kDrawing, *content.control)
        .SetAttribute(qz23::pict, MakeRelationshipId(content.picture.relationship));
    // texts is a member of a local, which a return does not move by itself; without std::move the
    // vector would be copied.
    return std::move(copy.texts);
}

CQevDomNode PictureWriter::WriteDrawing(CQevDomNode parent, const ExportObject& object, const PictureContent& content,
                                        const Bounds& bounds)
{
    const WrapDistances& distances = object.header.distances;
    const CQevDomNode placement = parent.AddChild(w::drawing)
                                      .AddChild(object.IsAnchored() ? wp::anchor : wp::inline_)
                                      .SetAttribute(attr::distT, WrapDistance(distances.top))
                                      .SetAttribute(attr::distB, WrapDistance(distances.bottom))
                                      .SetAttribute(attr::distL, WrapDistance(distances.left))
                                      .SetAttribute(attr::distR, WrapDistance(distances.right));
    // AddChild appends, so the calls follow the schema's order: positions, extent, wrap, docPr,
    // graphic. WriteAnchor must therefore run before the extent is added. An inline object has
    // neither positions nor a wrap.
    if (object.IsAnchored())
        WriteAnchor(placement, object, bounds.position);
    placement.AddChild(wp::extent).SetAttribute(attr::cx, bounds.size.x).SetAttribute(attr::cy, bounds.size.y);
    if (object.IsAnchored()) {
        const CQevDomNode wrap = placement.AddChild(WrapElement(object.header.wrap));
        if (object.header.wrap == ObjectWrap::kSquare)
            wrap.SetAttribute(attr::wrapText, u"bothSides");
    }

    const CQevDomNode properties = placement.AddChild(wp::docPr)
                                       .SetAttribute(attr::id, object.nameId)
                                       .SetAttribute(attr::name, names_.NameOf(object.nameId));
    // The link is kept whole here, while pic:cNvPr has just the file name.
    if (content.isLinked)
        properties.SetAttribute(attr::descr, content.picture.name);
    return placement.AddChild(a::graphic).AddChild(a::graphicData);
}

void PictureWriter::WriteAnchor(CQevDomNode anchor, const ExportObject& object, Pair position)
{
    const ObjectFlags flags = object.header.flags;
    anchor.SetAttribute(attr::simplePos, false)
        .SetAttribute(attr::relativeHeight, Saturate<std::uint32_t>(stacking_.NextRelativeHeight(object)))
        .SetAttribute(attr::behindDoc, stacking_.IsBehindText(object))
        .SetAttribute(attr::locked, flags.Has(ObjectFlag::kPositionLocked))
        .SetAttribute(attr::layoutInCell, true)
        .SetAttribute(attr::allowOverlap, true)
        .SetAttribute(attr::hidden, flags.Has(ObjectFlag::kHidden) ? u"true" : u"false");
    // The schema wants this element, but with the simplePos attribute false its point is not used
    // for placement.
    anchor.AddChild(wp::simplePos).SetAttribute(attr::x, u"0").SetAttribute(attr::y, u"0");

    const bool isOnPage = object.source == ObjectSource::kPage;
    const CQevDomNode horizontal =
        anchor.AddChild(wp::positionH).SetAttribute(attr::relativeFrom, isOnPage ? u"margin" : u"column");
    // An anchor takes either align or posOffset, so an aligned object drops its horizontal
    // position. The vertical one is written as an offset in both cases.
    if (flags.Has(kObjectAlignment))
        horizontal.AddChild(wp::align).SetText(Alignment(flags));
    else
        horizontal.AddChild(wp::posOffset).SetIntText(Saturate<std::int32_t>(position.x));
    // Saturate holds an offset within 32 bits: 3000000000 becomes 2147483647 instead of turning
    // negative.
    anchor.AddChild(wp::positionV)
        .SetAttribute(attr::relativeFrom, isOnPage ? u"page" : u"paragraph")
        .AddChild(wp::posOffset)
        .SetIntText(Saturate<std::int32_t>(position.y));
}

} // namespace zk::exp
