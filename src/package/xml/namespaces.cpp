/*
 * Translates between namespace URIs and NamespaceId through one constant table, in which an
 * enumerator's value is the index of its row. FindNamespaceId turns the position of a matching row
 * into the id, while NamespaceUri and NamespacePrefix go the other way through RowOf. Nothing
 * changes the table at run time, and the views handed out refer to string literals, so they stay
 * valid as long as the program runs.
 */
#include "package/xml/namespaces.h"

#include "core/narrow.h"

#include <algorithm>

namespace zk {
namespace {

struct NamespaceRow {
    std::u16string_view uri;
    // Need not be unique: both drawingml main namespaces, strict and transitional, have `a`, so a
    // prefix alone does not lead back to one id.
    std::u16string_view prefix = {};
};

// A new namespace needs its row here and its enumerator in NamespaceId at the same place.
// ToTransitional also relies on strict rows following one another as their twins do: kStrictMath
// at 15 lies 7 past kStrictBibliography at 8, and kMath at 50 lies 7 past kBibliography at 43.
constexpr NamespaceRow kNamespaceTable[] = {
    {u"http://purl.oclc.org/ooxml/drawingml/chart"},
    {u"http://purl.oclc.org/ooxml/drawingml/chartDrawing"},
    {u"http://purl.oclc.org/ooxml/drawingml/diagram"},
    {u"http://purl.oclc.org/ooxml/drawingml/lockedCanvas"},
    {u"http://purl.oclc.org/ooxml/drawingml/main", u"a"},
    {u"http://purl.oclc.org/ooxml/drawingml/picture", u"pic"},
    {u"http://purl.oclc.org/ooxml/drawingml/spreadsheetDrawing"},
    {u"http://purl.oclc.org/ooxml/drawingml/wordprocessingDrawing", u"wp"},
    {u"http://purl.oclc.org/ooxml/officeDocument/bibliography"},
    {u"http://purl.oclc.org/ooxml/officeDocument/characteristics"},
    {u"http://purl.oclc.org/ooxml/officeDocument/customProperties"},
    {u"http://purl.oclc.org/ooxml/officeDocument/customXml"},
    {u"http://purl.oclc.org/ooxml/officeDocument/customXmlDataProps"},
    {u"http://purl.oclc.org/ooxml/officeDocument/docPropsVTypes", u"vt"},
    {u"http://purl.oclc.org/ooxml/officeDocument/extendedProperties"},
    {u"http://purl.oclc.org/ooxml/officeDocument/math"},
    {u"http://purl.oclc.org/ooxml/officeDocument/relationships", u"r"},
    {u"http://purl.oclc.org/ooxml/officeDocument/sharedTypes", u"s"},
    {u"http://purl.oclc.org/ooxml/presentationml/main"},
    {u"http://purl.oclc.org/ooxml/schemaLibrary/main"},
    {u"http://purl.oclc.org/ooxml/spreadsheetml/main"},
    {u"http://purl.oclc.org/ooxml/wordprocessingml/main", u"w"},
    {u"http://purl.org/dc/dcmitype/", u"dcmitype"},
    {u"http://purl.org/dc/elements/1.1/", u"dc"},
    {u"http://purl.org/dc/terms/", u"dcterms"},
    {u"http://schemas.microsoft.com/office/word/2006/wordml"},
    {u"http://schemas.microsoft.com/office/word/2008/6/28/wordprocessingGroup"},
    {u"http://schemas.microsoft.com/office/word/2008/6/28/wordprocessingShape"},
    {u"http://schemas.microsoft.com/office/word/2010/wordml", u"w14"},
    {u"http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas", u"wpc"},
    {u"http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing", u"wp14"},
    {u"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup", u"wpg"},
    {u"http://schemas.microsoft.com/office/word/2010/wordprocessingShape", u"wps"},
    {u"http://schemas.microsoft.com/office/word/2012/wordml", u"w15"},
    {u"http://schemas.openxmlformats.org/drawingml/2006/chart"},
    {u"http://schemas.openxmlformats.org/drawingml/2006/chartDrawing"},
    {u"http://schemas.openxmlformats.org/drawingml/2006/diagram"},
    {u"http://schemas.openxmlformats.org/drawingml/2006/lockedCanvas"},
    {u"http://schemas.openxmlformats.org/drawingml/2006/main", u"a"},
    {u"http://schemas.openxmlformats.org/drawingml/2006/picture", u"pic"},
    {u"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing"},
    {u"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing", u"wp"},
    {u"http://schemas.openxmlformats.org/markup-compatibility/2006", u"mc"},
    {u"http://schemas.openxmlformats.org/officeDocument/2006/bibliography"},
    {u"http://schemas.openxmlformats.org/officeDocument/2006/characteristics"},
    {u"http://schemas.openxmlformats.org/officeDocument/2006/custom-properties"},
    {u"http://schemas.openxmlformats.org/officeDocument/2006/customXml"},
    {u"http://schemas.openxmlformats.org/officeDocument/2006/customXmlDataProps"},
    {u"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes", u"vt"},
    {u"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties"},
    {u"http://schemas.openxmlformats.org/officeDocument/2006/math"},
    {u"http://schemas.openxmlformats.org/officeDocument/2006/relationships", u"r"},
    {u"http://schemas.openxmlformats.org/officeDocument/2006/sharedTypes", u"s"},
    {u"http://schemas.openxmlformats.org/package/2006/content-types"},
    {u"http://schemas.openxmlformats.org/package/2006/digital-signature"},
    {u"http://schemas.openxmlformats.org/package/2006/metadata/core-properties", u"cp"},
    {u"http://schemas.openxmlformats.org/package/2006/relationships"},
    {u"http://schemas.openxmlformats.org/presentationml/2006/main"},
    {u"http://schemas.openxmlformats.org/schemaLibrary/2006/main"},
    {u"http://schemas.openxmlformats.org/spreadsheetml/2006/main"},
    {u"http://schemas.openxmlformats.org/wordprocessingml/2006/main", u"w"},
    {u"http://www.example.com/qz/wordml/19", u"qz19"},
    {u"http://www.example.com/qz/wordml/23", u"qz23"},
    {u"http://www.example.com/qz/wordml/24", u"qz24"},
    {u"http://www.example.com/qz/wordml/25", u"qz25"},
    {u"http://www.w3.org/2000/xmlns/"},
    {u"http://www.w3.org/2001/XMLSchema-instance", u"xsi"},
    {u"http://www.w3.org/XML/1998/namespace", u"xml"},
    {u"urn:schemas-microsoft-com:office:excel"},
    {u"urn:schemas-microsoft-com:office:office", u"o"},
    {u"urn:schemas-microsoft-com:office:powerpoint"},
    {u"urn:schemas-microsoft-com:office:word", u"w10"},
    {u"urn:schemas-microsoft-com:vml", u"v"},
};
// Catches a row or an enumerator added on one side alone; with a row too few, RowOf could read
// past the table.
static_assert(std::size(kNamespaceTable) == kNamespaceCount);
// Holds the rows to the order that NamespaceId promises. It compares the URIs only with one
// another, so it cannot tell whether an enumerator names the row at its index.
static_assert(std::ranges::is_sorted(kNamespaceTable, {}, &NamespaceRow::uri));

NamespaceRow RowOf(NamespaceId id)
{
    // kNone (0xFFFE) and kUnknown (0xFFFF) lie far above the 73 rows, so the bound check gives
    // them an empty row instead of an index outside the table.
    return ToUnderlying(id) < kNamespaceCount ? kNamespaceTable[ToUnderlying(id)] : NamespaceRow{};
}

} // namespace

NamespaceId FindNamespaceId(std::u16string_view uri)
{
    // The URIs begin alike, which makes bisection slow; their lengths tell nearly all of them apart.
    const auto* found = std::ranges::find_if(kNamespaceTable, [uri](const NamespaceRow& row) {
        // With both ends given, std::equal compares the lengths first, so a row of another length
        // is dismissed without reading a character. The match is exact: a dcterms URI that lacks
        // its final slash is not found, nor is an empty one.
        return std::equal(uri.begin(), uri.end(), row.uri.begin(), row.uri.end());
    });
    // The distance from the start of the table is the id: a match in the first row gives 0, which
    // is kStrictChart.
    return found == std::end(kNamespaceTable) ? NamespaceId::kUnknown
                                              : static_cast<NamespaceId>(found - kNamespaceTable);
}

std::u16string_view NamespaceUri(NamespaceId id)
{
    return RowOf(id).uri;
}

// Empty for kNone and kUnknown too, so an empty prefix does not show that the namespace is known;
// NamespaceUri tells the cases apart.
std::u16string_view NamespacePrefix(NamespaceId id)
{
    return RowOf(id).prefix;
}

} // namespace zk
