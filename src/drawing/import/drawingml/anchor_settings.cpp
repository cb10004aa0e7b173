/*
 * Collects the settings of a floating drawing in a CT_Anchor while its elements stream past, then
 * translates the finished record into the fields of a shape. ReadAnchorAttributes and
 * ReadAnchorSetting fill the record, and ApplyAnchor has to run after both. One set of templates
 * reads either axis, with the names and vocabularies supplied by an axis struct. Lengths stay in
 * EMU in the record and become twips when they are applied.
 */
#include "drawing/import/drawingml/anchor_settings.h"

#include "core/text/numbers.h"
#include "core/text/vocabulary.h"
#include "core/values/measures.h"
#include "drawing/import/drawingml/transform_reader.h"
#include "drawing/import/paint/own_attributes.h"
#include "drawing/model/shape.h"

namespace zk {

using namespace ooxml;

namespace {

// Allows ten times the reference, or 1000 %, in either direction.
constexpr std::int32_t kMaxPercentOffset = 10 * kHundredPercent;

/// The names in which one axis is described.
struct HorizontalAxis {
    using Reference = HorizontalReference;
    // Serves as a case label in ReadPosition, so it must be a compile-time constant.
    static constexpr NameToken kPercentOffset = wp14::pctPosHOffset;
    static constexpr NameToken kPercentSize = wp14::pctWidth;
    static constexpr auto kReferences = MakeVocabulary<Reference>({
        {u"character", Reference::kCharacter},
        {u"column", Reference::kColumn},
        {u"insideMargin", Reference::kInsideMargin},
        {u"leftMargin", Reference::kLeftMargin},
        {u"margin", Reference::kMargin},
        {u"outsideMargin", Reference::kOutsideMargin},
        {u"page", Reference::kPage},
        {u"rightMargin", Reference::kRightMargin},
    });
    // Left and right become the start and end of the axis, as top and bottom do in VerticalAxis,
    // so one alignment type serves both.
    static constexpr auto kAlignments = MakeVocabulary<ShapeAlignment>({
        {u"center", ShapeAlignment::kCenter},
        {u"inside", ShapeAlignment::kInside},
        {u"left", ShapeAlignment::kStart},
        {u"outside", ShapeAlignment::kOutside},
        {u"right", ShapeAlignment::kEnd},
    });
    static constexpr auto kSizeReferences = MakeVocabulary<SizeReference>({
        {u"insideMargin", SizeReference::kInsideMargin},
        {u"leftMargin", SizeReference::kStartMargin},
        {u"margin", SizeReference::kMargin},
        {u"outsideMargin", SizeReference::kOutsideMargin},
        {u"page", SizeReference::kPage},
        {u"rightMargin", SizeReference::kEndMargin},
    });
};

// The templates below use the members by name, so this struct must offer the same names as
// HorizontalAxis.
struct VerticalAxis {
    using Reference = VerticalReference;
    static constexpr NameToken kPercentOffset = wp14::pctPosVOffset;
    static constexpr NameToken kPercentSize = wp14::pctHeight;
    static constexpr auto kReferences = MakeVocabulary<Reference>({
        {u"bottomMargin", Reference::kBottomMargin},
        {u"insideMargin", Reference::kInsideMargin},
        {u"line", Reference::kLine},
        {u"margin", Reference::kMargin},
        {u"outsideMargin", Reference::kOutsideMargin},
        {u"page", Reference::kPage},
        {u"paragraph", Reference::kParagraph},
        {u"topMargin", Reference::kTopMargin},
    });
    static constexpr auto kAlignments = MakeVocabulary<ShapeAlignment>({
        {u"bottom", ShapeAlignment::kEnd},
        {u"center", ShapeAlignment::kCenter},
        {u"inside", ShapeAlignment::kInside},
        {u"outside", ShapeAlignment::kOutside},
        {u"top", ShapeAlignment::kStart},
    });
    static constexpr auto kSizeReferences = MakeVocabulary<SizeReference>({
        {u"bottomMargin", SizeReference::kEndMargin},
        {u"insideMargin", SizeReference::kInsideMargin},
        {u"margin", SizeReference::kMargin},
        {u"outsideMargin", SizeReference::kOutsideMargin},
        {u"page", SizeReference::kPage},
        {u"topMargin", SizeReference::kStartMargin},
    });
};

template <class Axis>
void ReadPosition(SaxCore& sax, AnchorPosition<typename Axis::Reference>& position)
{
    // The attribute belongs to the element that is current now. It has to be read before the
    // children come, when `sax` stands on another element.
    position.relativeFrom = OwnAttributes(sax).Enum(attr::relativeFrom, Axis::kReferences);
    sax.PushChildHandler([&sax, &position] {
        const std::u16string_view text = TrimSpaces(sax.Text());
        switch (sax.Element().Transitional()) {
        case wp::align: position.align = Axis::kAlignments.Find(text); return;
        // Text that is no number gives an offset of 0, not a missing one, so ApplyPosition still
        // treats the position as absolute.
        case wp::posOffset: position.posOffset = ParseInt32(text).value_or(0); return;
        case Axis::kPercentOffset:
            // Unreadable text counts as 0. A share beyond the limit, such as 1001 %, is dropped
            // and leaves the field as it was.
            if (const auto share = ParsePercentage(text).value_or(0);
                share >= -kMaxPercentOffset && share <= kMaxPercentOffset)
                position.pctPosOffset = share;
        }
    });
}

template <class Axis>
void ReadRelativeSize(SaxCore& sax, CT_SizeRel& size)
{
    size.relativeFrom = OwnAttributes(sax).Enum(attr::relativeFrom, Axis::kSizeReferences);
    sax.PushChildHandler([&sax, &size] {
        if (sax.Element() == Axis::kPercentSize)
            size.pct = ParsePositivePercentage(TrimSpaces(sax.Text()));
    });
}

/// Each kind of wrapping has distances only on the sides where it lets text pass.
EG_WrapType ReadWrap(const SaxCore& sax, WrapType type)
{
    const OwnAttributes attributes(sax);
    EG_WrapType wrap;
    wrap.type = type;
    // Taken together, the two tests give a square wrap all four distances, top-and-bottom distT
    // and distB, tight and through distL and distR, and kNone nothing. A distance left empty here
    // is filled from the anchor in ApplyWrap.
    if (type == WrapType::kSquare || type == WrapType::kTopAndBottom) {
        wrap.distT = attributes.ParsedOrZero(attr::distT, ParseUInt32);
        wrap.distB = attributes.ParsedOrZero(attr::distB, ParseUInt32);
    }
    if (type != WrapType::kNone && type != WrapType::kTopAndBottom) {
        wrap.distL = attributes.ParsedOrZero(attr::distL, ParseUInt32);
        wrap.distR = attributes.ParsedOrZero(attr::distR, ParseUInt32);
    }
    return wrap;
}

/// An offset overrules an alignment. Returns the offset in twips.
template <class Reference>
std::int32_t ApplyPosition(AxisPosition<Reference>& axis, const AnchorPosition<Reference>& position)
{
    axis = {position.relativeFrom, position.posOffset ? ShapeAlignment::kAbsolute : position.align,
            position.pctPosOffset};
    // One twip is 635 EMU, so an offset of 914400 gives 1440. Without an offset the coordinate is
    // 0, and the alignment or percentage has to tell the place.
    return EmuToTwips(position.posOffset.value_or(0));
}

void ApplyPositions(CFIShape& shape, const CT_Anchor& anchor)
{
    // The simple position is measured from the corner of the page, so both references are set to
    // the page. positionH and positionV are then ignored, even when the drawing has them.
    if (anchor.useSimplePos) {
        shape.horizontal = {HorizontalReference::kPage, ShapeAlignment::kAbsolute, std::nullopt};
        shape.vertical = {VerticalReference::kPage, ShapeAlignment::kAbsolute, std::nullopt};
        shape.box.left = EmuToTwips(anchor.simplePos.x);
        shape.box.top = EmuToTwips(anchor.simplePos.y);
    } else {
        shape.box.left = ApplyPosition(shape.horizontal, anchor.positionH);
        shape.box.top = ApplyPosition(shape.vertical, anchor.positionV);
    }
    // Must follow the branches above, which settle the vertical reference that is handed to the
    // setter here.
    shape.SetVerticalReference(shape.vertical.reference);
    shape.NormalizeWrapSettings();
}

void ApplyRelativeSize(RelativeSize& size, const CT_SizeRel& given)
{
    // Half a description has no effect: without both a reference and a percentage the shape keeps
    // the size setting it had.
    if (given.relativeFrom && given.pct)
        size = {*given.relativeFrom, given.pct};
}

void ApplyWrap(CFIShape& shape, const CT_Anchor& anchor)
{
    const EG_WrapType wrap = anchor.wrap.value_or(EG_WrapType{});
    // Tells a drawing without any wrap element from one whose element happens to match the default
    // record used above.
    shape.flags.Set(ShapeFlag::kWrapGiven, anchor.wrap.has_value());
    shape.wrapType = wrap.type;
    // Each side falls back to the anchor by itself. If the wrap has a distL of 0 and no distT, and
    // the anchor has 114300 and 63500, the left distance is 0 and the top one 100 twips.
    shape.wrapDistances = {EmuToTwips(wrap.distL.value_or(anchor.distL)), EmuToTwips(wrap.distT.value_or(anchor.distT)),
                           EmuToTwips(wrap.distR.value_or(anchor.distR)),
                           EmuToTwips(wrap.distB.value_or(anchor.distB))};
}

} // namespace

void ReadAnchorAttributes(const SaxCore& sax, CT_Anchor& anchor)
{
    const OwnAttributes attributes(sax);
    const auto read = [&](LocalName name, std::uint32_t& value) {
        // An attribute that yields no value leaves the field with what the record already held.
        value = attributes.ParsedOrZero(name, ParseUInt32).value_or(value);
    };
    read(attr::distT, anchor.distT);
    read(attr::distB, anchor.distB);
    read(attr::distL, anchor.distL);
    read(attr::distR, anchor.distR);
    read(attr::relativeHeight, anchor.relativeHeight);
    // Unlike the numbers above, the flags are overwritten in any case, and one that yields no
    // value becomes false.
    anchor.useSimplePos = attributes.Flag(attr::simplePos).value_or(false);
    anchor.behindDoc = attributes.Flag(attr::behindDoc).value_or(false);
    anchor.layoutInCell = attributes.Flag(attr::layoutInCell).value_or(false);
}

void ReadAnchorSetting(SaxCore& sax, CT_Anchor& anchor)
{
    // Names are compared in their transitional form, so one set of cases also serves strict
    // documents.
    switch (sax.Element().Transitional()) {
    case wp::simplePos: anchor.simplePos = ReadPoint(sax); return;
    case wp::positionH: return ReadPosition<HorizontalAxis>(sax, anchor.positionH);
    case wp::positionV: return ReadPosition<VerticalAxis>(sax, anchor.positionV);
    case wp14::sizeRelH: return ReadRelativeSize<HorizontalAxis>(sax, anchor.sizeRelH);
    case wp14::sizeRelV: return ReadRelativeSize<VerticalAxis>(sax, anchor.sizeRelV);
    // The wrap elements share one field, so if there were several, the last would replace the
    // others.
    case wp::wrapNone: anchor.wrap = ReadWrap(sax, WrapType::kNone); return;
    case wp::wrapSquare: anchor.wrap = ReadWrap(sax, WrapType::kSquare); return;
    case wp::wrapTight: anchor.wrap = ReadWrap(sax, WrapType::kTight); return;
    case wp::wrapThrough: anchor.wrap = ReadWrap(sax, WrapType::kThrough); return;
    case wp::wrapTopAndBottom: anchor.wrap = ReadWrap(sax, WrapType::kTopAndBottom); return;
    }
}

void ApplyAnchor(CFIShape& shape, const CT_Anchor& anchor)
{
    // The anchor's relativeHeight is a place in the stack. It has nothing to do with
    // shape.relativeHeight below, which is a height in percent.
    shape.zOrder = anchor.relativeHeight;
    shape.flags.Set(ShapeFlag::kBehindText, anchor.behindDoc);
    shape.flags.Set(ShapeFlag::kLayoutInCell, anchor.layoutInCell);
    ApplyPositions(shape, anchor);
    ApplyRelativeSize(shape.relativeWidth, anchor.sizeRelH);
    ApplyRelativeSize(shape.relativeHeight, anchor.sizeRelV);
    ApplyWrap(shape, anchor);
}

} // namespace zk
