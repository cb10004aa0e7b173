/*
 * Fills transform records from the attributes and children of the element being read. A
 * transform's own attributes are taken at its start; its points and sizes arrive later, through a
 * child handler that writes into the caller's record.
 */
#include "drawing/import/drawingml/transform_reader.h"

#include "core/text/numbers.h"
#include "core/values/measures.h"
#include "drawing/import/paint/own_attributes.h"

namespace zk {

using namespace ooxml;

CT_Point2D ReadPoint(const SaxCore& sax)
{
    const OwnAttributes attributes(sax);
    const auto x = attributes.ParsedOrZero(attr::x, ParseCoordinate);
    const auto y = attributes.ParsedOrZero(attr::y, ParseCoordinate);
    // The pair stands or falls together: if y cannot be had, a good x is given up too.
    return x && y ? CT_Point2D{*x, *y} : CT_Point2D{};
}

CT_PositiveSize2D ReadSize(const SaxCore& sax)
{
    const OwnAttributes attributes(sax);
    const auto cx = attributes.Parsed(attr::cx, ParsePositiveCoordinate);
    const auto cy = attributes.Parsed(attr::cy, ParsePositiveCoordinate);
    return cx && cy ? CT_PositiveSize2D{*cx, *cy} : CT_PositiveSize2D{};
}

void ReadTransform(SaxCore& sax, CT_Transform2D& xfrm)
{
    const OwnAttributes attributes(sax);
    xfrm.rot = attributes.ParsedOrZero(attr::rot, ParseInt32);
    xfrm.flipH = attributes.Parsed(attr::flipH, ParseOnOff).value_or(false);
    xfrm.flipV = attributes.Parsed(attr::flipV, ParseOnOff).value_or(false);
    // The handler runs after this function has returned, so it refers to the caller's record and
    // to none of the locals.
    sax.PushChildHandler([&sax, &xfrm] {
        switch (sax.Element().Transitional()) {
        case a::off: xfrm.off = ReadPoint(sax); return;
        case a::ext: xfrm.ext = ReadSize(sax); return;
        }
    });
}

// Here off and ext place the group in its parent, while chOff and chExt give the coordinate space
// in which its members are measured.
void ReadGroupTransform(SaxCore& sax, CT_GroupTransform2D& xfrm)
{
    sax.PushChildHandler([&sax, &xfrm] {
        switch (sax.Element().Transitional()) {
        case a::off: xfrm.off = ReadPoint(sax); return;
        case a::ext: xfrm.ext = ReadSize(sax); return;
        case a::chOff: xfrm.chOff = ReadPoint(sax); return;
        case a::chExt: xfrm.chExt = ReadSize(sax); return;
        }
    });
}

} // namespace zk
