/*
 * Fills a section record from the children of a w:sectPr. ReadSection pushes a handler that sends
 * each child to the method for its element, and normalizes the record once the element ends. The
 * methods write straight into the record, so whatever the XML leaves out mostly keeps the value
 * that was there before; page borders are the exception and are replaced as a whole. Headers and
 * footers are not read here, only the names of their parts are stored.
 */
#include "import/content/section_reader.h"

#include "core/stream/list_kinds.h"
#include "core/text/numbers.h"
#include "core/text/vocabulary.h"
#include "core/values/measures.h"
#include "core/values/on_off.h"
#include "drawing/model/theme.h"
#include "import/formats/property_values.h"
#include "import/state/document_settings.h"
#include "import/state/sections.h"
#include "package/opc/package_reader.h"
#include "package/xml/names.h"
#include "package/xml/sax_core.h"

#include <algorithm>

namespace zk {
namespace {

// Only whether a new page begins is kept, so evenPage and oddPage count the same as nextPage.
constexpr auto kStartsOnNewPage = MakeVocabulary<bool>(
    {{u"continuous", false}, {u"evenPage", true}, {u"nextColumn", false}, {u"nextPage", true}, {u"oddPage", true}});

constexpr auto kIsLandscape = MakeVocabulary<bool>({{u"landscape", true}, {u"portrait", false}});

constexpr auto kPageBorderDisplays =
    MakeEnumVocabulary<PageBorderDisplay>({u"allPages", u"firstPage", u"notFirstPage"});

/// In the order of PageBorders::sides.
constexpr std::array kPageBorderEdges{BorderEdge::kLeft, BorderEdge::kTop, BorderEdge::kRight, BorderEdge::kBottom};

// The two slots of one reference type, so that a single lookup serves header and footer references
// alike.
struct SlotPair {
    HeaderFooterSlot header{};
    HeaderFooterSlot footer{};
};

constexpr auto kReferenceTypes =
    MakeVocabulary<SlotPair>({{u"default", {HeaderFooterSlot::kHeader, HeaderFooterSlot::kFooter}},
                              {u"even", {HeaderFooterSlot::kEvenHeader, HeaderFooterSlot::kEvenFooter}},
                              {u"first", {HeaderFooterSlot::kFirstHeader, HeaderFooterSlot::kFirstFooter}}});

// Unreadable text gives 0. Some callers store that, others take it as a sign to keep what they
// have.
std::int32_t Twips(std::u16string_view text)
{
    return ParseTwipsMeasure(text).value_or(0);
}

// Serves the four page margins, which may be negative. The header and footer distances go through
// Twips.
std::int32_t SignedTwips(std::u16string_view text)
{
    return ParseSignedTwipsMeasure(text).value_or(0);
}

PageBorderSide ToPageBorder(const BorderSide& side, const Theme& theme)
{
    // A theme colour that resolves wins over the side's own. If the result is not an RGB colour,
    // the border is left without one.
    const Color color = theme.ResolveThemeColor(side.themeColor).value_or(side.color);
    return {BorderLineWidth(side, true), side.space, IsRgbColor(color) ? std::optional(color) : std::nullopt};
}

/// The host shows every page number, and those in a format that it lacks as decimal ones.
HostListKind HostPageNumberStyle(std::u16string_view format)
{
    // The name "bullet" is found in the vocabulary, but it is no way to write a number, so it ends
    // as decimal like an unknown name.
    const HostListKind style = kListKindNames.Find(format).value_or(HostListKind::kNone);
    return style == HostListKind::kNone || style == HostListKind::kBullet ? HostListKind::kDecimal : style;
}

} // namespace

void SectionReader::ReadSection(SectionRecord& section)
{
    // Both handlers refer to the record itself. Normalize runs after the last child, so it sees
    // the final values whatever the order of the children.
    sax_.PushHandlers([this, &section] { ReadSectionProperties(section); }, {&section, &SectionRecord::Normalize});
}

void SectionReader::ReadSectionProperties(SectionRecord& section)
{
    switch (sax_.Element().Transitional()) {
    case w::pgSz: return ReadPageSize(section);
    case w::pgMar: return ReadPageMargins(section);
    case w::cols: return ReadColumns(section);
    case w::headerReference: return ReadStoryReference(section, true);
    case w::footerReference: return ReadStoryReference(section, false);
    case w::pgNumType: return ReadPageNumbering(section);
    case w::pgBorders: return ReadPageBorders(section);
    case w::titlePg: section.titlePage = sax_.ReadOnOffVal(); return;
    case w::type:
        // An unknown type leaves the record's value alone.
        section.startsOnNewPage = sax_.ReadEnumVal(kStartsOnNewPage).value_or(section.startsOnNewPage);
        return;
    }
}

void SectionReader::ReadPageSize(SectionRecord& section) const
{
    // A size that is missing, unreadable or 0 is not taken over: a width of 0 with a height of
    // 15840 changes the height only.
    if (const std::int32_t width = Twips(sax_.FindAttribute(w::w).value_or(u"")))
        section.pageWidth = width;
    if (const std::int32_t height = Twips(sax_.FindAttribute(w::h).value_or(u"")))
        section.pageHeight = height;
    section.landscape = kIsLandscape.Find(sax_.FindAttribute(w::orient).value_or(u"")).value_or(section.landscape);
}

void SectionReader::ReadPageMargins(SectionRecord& section) const
{
    // Walking the attributes leaves absent margins untouched. One that is present but unreadable
    // becomes 0, unlike a page size, because 0 is a valid margin.
    for (const XmlAttribute attribute : sax_.Attributes()) {
        switch (attribute.name.Transitional()) {
        case w::left: section.leftMargin = SignedTwips(attribute.value); break;
        case w::top: section.topMargin = SignedTwips(attribute.value); break;
        case w::right: section.rightMargin = SignedTwips(attribute.value); break;
        case w::bottom: section.bottomMargin = SignedTwips(attribute.value); break;
        case w::header: section.headerDistance = Twips(attribute.value); break;
        case w::footer: section.footerDistance = Twips(attribute.value); break;
        }
    }
}

void SectionReader::ReadColumns(SectionRecord& section)
{
    for (const XmlAttribute attribute : sax_.Attributes()) {
        switch (attribute.name.Transitional()) {
        case w::num:
            // There is at least one column: "0" and unreadable text both give 1, and larger
            // numbers stop at the maximum.
            section.columnCount = std::clamp(ParseInt32(attribute.value).value_or(1), 1, SectionRecord::kMaxColumns);
            break;
        case w::space: section.columnSpacing = Twips(attribute.value); break;
        case w::equalWidth: section.equalColumns = ParseOnOffDefaultTrue(attribute.value); break;
        case w::sep: section.columnSeparator = ParseOnOffDefaultTrue(attribute.value); break;
        }
    }
    // Widths from an earlier w:cols must not mix with the new ones. The test for equal columns
    // waits until all attributes are read, so the position of equalWidth among them does not
    // matter.
    section.columns.clear();
    if (!section.equalColumns)
        sax_.PushChildHandler([this, &section] { ReadColumn(section); });
}

void SectionReader::ReadColumn(SectionRecord& section) const
{
    // The limit is the one that bounds columnCount; further columns are ignored.
    if (sax_.Element().Transitional() != w::col || section.columns.size() >= SectionRecord::kMaxColumns)
        return;
    // A column without a usable width is skipped, so the list can be shorter than columnCount.
    if (const std::int32_t width = Twips(sax_.FindAttribute(w::w).value_or(u"")))
        section.columns.push_back({width, Twips(sax_.FindAttribute(w::space).value_or(u""))});
}

void SectionReader::ReadPageNumbering(SectionRecord& section) const
{
    if (const auto format = sax_.FindAttribute(w::fmt))
        section.pageNumberFormat = HostPageNumberStyle(*format);
    // The presence of the attribute alone restarts the numbering; an unreadable number restarts it
    // at 1.
    if (const auto start = sax_.FindAttribute(w::start)) {
        section.firstPageNumber = ParseInt32(*start).value_or(1);
        section.restartsPageNumbers = true;
    }
}

void SectionReader::ReadPageBorders(SectionRecord& section) const
{
    PageBorders& borders = section.pageBorders;
    borders.display =
        kPageBorderDisplays.Find(sax_.FindAttribute(w::display).value_or(u"")).value_or(PageBorderDisplay::kAllPages);
    // A missing attribute also measures from the text, as does every value other than "page".
    borders.measuredFromText = sax_.FindAttribute(w::offsetFrom) != u"page";

    // The edges are collected first and then all four sides are written, so a side that is not
    // given gets a default border instead of keeping an older one.
    BorderSet given;
    for (const XmlElement side : sax_.Current().Children())
        OnBorderSideChild(side, given);
    for (std::size_t i = 0; i < kPageBorderEdges.size(); ++i)
        borders.sides[i] = ToPageBorder(given[kPageBorderEdges[i]].value_or(BorderSide()), theme_);
}

void SectionReader::ReadStoryReference(SectionRecord& section, bool isHeader) const
{
    const auto slots = kReferenceTypes.Find(sax_.FindAttribute(w::type).value_or(u""));
    // Each pair with the even header also holds the even footer, so this one test turns away both
    // when the settings do not use them.
    if (!slots || (slots->header == HeaderFooterSlot::kEvenHeader && !settings_.evenAndOddHeaders))
        return;

    // The relationship must have the type that the element calls for and lead to a part inside the
    // package. Otherwise the slot keeps the part name it had.
    const RelationshipEntry* relationship = package_.FindRelationshipById(sax_.FindAttribute(r::id).value_or(u""));
    const RelationshipType wanted = isHeader ? RelationshipType::kHeader : RelationshipType::kFooter;
    if (!relationship || relationship->type != wanted || relationship->mode != TargetMode::kInternal ||
        relationship->target.empty())
        return;
    section.Story(isHeader ? slots->header : slots->footer).partName =
        package_.ResolveRelativeTarget(relationship->target);
}

} // namespace zk
