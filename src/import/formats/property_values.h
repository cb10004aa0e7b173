// Readers of the values that the properties of paragraphs, runs, tables and sections have in common.
#pragma once

#include "core/text/vocabulary.h"
#include "import/formats/format_property_list.h"
#include "package/xml/xml_document.h"

namespace zk {

class SaxCore;

inline constexpr auto kJustifications = MakeEnumVocabulary<Justification>(
    {u"both", u"center", u"distribute", u"end", u"highKashida", u"left", u"lowKashida", u"mediumKashida", u"numTab",
     u"right", u"start", u"thaiDistribute"});
inline constexpr auto kLineRules = MakeEnumVocabulary<LineRule>({u"atLeast", u"auto", u"exact"});
inline constexpr auto kCellMerges = MakeEnumVocabulary<CellMerge>({u"continue", u"restart"});
inline constexpr auto kCellAlignments = MakeEnumVocabulary<CellAlignment>({u"both", u"bottom", u"center", u"top"});

/// From w:themeColor, w:themeShade and w:themeTint.
ThemeColorRef ReadThemeColorRef(XmlElement element);

ShadingRecord ReadShadingAttributes(XmlElement shading);

/// Into a format; and into a list, to which a w:shd without attributes says nothing.
inline void ReadShading(XmlElement shading, ShadingRecord& record)
{
    record = ReadShadingAttributes(shading);
}
void ReadShading(XmlElement shading, std::optional<ShadingRecord>& stated);

BorderSide ReadBorderSideAttributes(XmlElement side);

/// A value whose own unit contradicts the type is 0, and so is one of an unknown type.
WidthRecord ReadWidth(XmlElement width);
inline std::int32_t ReadTwipsWidth(XmlElement width)
{
    return ReadWidth(width).Twips();
}

RowHeight ReadRowHeight(XmlElement height);

/// The child handler of an element that holds border sides.
void OnBorderSideChild(XmlElement child, BorderSet& borders);

/// The child handler of w:tblCellMar and w:tcMar.
void ReadMarginSide(XmlElement child, CellMarginList& margins);

/// Accepts the current element, whose sides replace those of `borders`; the others stay.
void ReadBorders(SaxCore& sax, BorderSet& borders);

/// Accepts the current element, whose sides replace those of `margins`; the others stay.
void ReadMargins(SaxCore& sax, CellMarginList& margins);

} // namespace zk
