/*
 * Describes, in nested constant tables, which parts of a w:sdt are kept, and starts the copy from
 * the outermost one. CopySdtProperties checks the element's name and passes kSdt to CopyElement,
 * which descends through kSdtChildren to the property tables and from there to the tables of
 * single properties. Each table is defined before the one that refers to it, and the references
 * are pointers into these constants. The content of the control has no entry and is therefore not
 * copied.
 */
#include "contentcontrols/properties/sdt_copiers.h"

#include "contentcontrols/properties/run_copiers.h"

namespace zk {
namespace {

using namespace rule;

constexpr auto kLocks = MakeEnumVocabulary({u"contentLocked", u"sdtContentLocked", u"sdtLocked", u"unlocked"});
constexpr auto kStorageTypes = MakeEnumVocabulary({u"date", u"dateTime", u"text"});
constexpr auto kAppearances = MakeEnumVocabulary({u"boundingBox", u"hidden", u"tags"});
constexpr auto kCalendars = MakeEnumVocabulary({u"gregorian", u"gregorianArabic", u"gregorianMeFrench", u"gregorianUs",
                                                u"gregorianXlitEnglish", u"gregorianXlitFrench", u"hebrew", u"hijri",
                                                u"japan", u"korea", u"none", u"saka", u"taiwan", u"thai"});

// The path and the store id must be there but may be empty, since Present accepts any value.
// Without either of them the binding is left out.
constexpr AttributeCopier kDataBinding[] = {
    {w::prefixMappings, Present}, {w::xpath, Present, kRequired}, {w::storeItemID, Present, kRequired}};
constexpr AttributeCopier kLastValue[] = {{w::lastValue, Present}};
// Neither attribute is required, so an item with only a value, or with nothing at all, keeps its
// position in the list.
constexpr AttributeCopier kListItem[] = {{w::displayText, Present}, {w::value, Present}};
constexpr AttributeCopier kFullDate[] = {{w::fullDate, NonEmpty}};

constexpr AttributeCopier kChecked[] = {{w14::val, Boolean}};
constexpr AttributeCopier kCheckState[] = {{w14::val, Present}, {w14::font, Present}};
constexpr AttributeCopier kAppearance[] = {{w15::val, Listed<kAppearances>}};
constexpr AttributeCopier kControlColor[] = {
    {w::val, Present}, {w::themeColor, Present}, {w::themeTint, Present}, {w::themeShade, Present}};

// These extension elements borrow types of the main vocabulary, so most writers give their attributes its prefix.
constexpr AttributeCopier kExtensionOnOff[] = {{w15::val, Boolean}, {w::val, OnOff}};
// The order of the rows matters for an attribute without a prefix: it matches both namespaces, and
// the search stops at the first. A plain val is therefore written as w15:val, while w:val goes to
// the second row and keeps its namespace.
constexpr AttributeCopier kExtensionText[] = {{w15::val, Present}, {w::val, Present}};
constexpr AttributeCopier kExtensionDataBinding[] = {
    {w15::prefixMappings, Present}, {w15::xpath, Present}, {w15::storeItemID, Present},
    {w::prefixMappings, Present},   {w::xpath, Present},   {w::storeItemID, Present},
};

// A placeholder without a docPart that has a w:val is dropped, because its entry below asks for
// one of these children.
constexpr std::array kPlaceholder{Element(w::docPart, kVal<Present>)};
constexpr std::array kListItems{Property(w::listItem, kListItem)};
constexpr std::array kDate{
    Element(w::dateFormat, kVal<Present>),
    Element(w::lid, kVal<Present>),
    Element(w::storeMappedDataAs, kOptionalVal<Listed<kStorageTypes>>),
    Element(w::calendar, kOptionalVal<Listed<kCalendars>>),
};
constexpr std::array kDocPart{
    Element(w::docPartGallery, kVal<Present>),
    Element(w::docPartCategory, kVal<Present>),
    Element(w::docPartUnique, kOptionalVal<OnOff>),
};
constexpr std::array kCheckBox{
    Element(w14::checked, kChecked),
    Element(w14::checkedState, kCheckState),
    Element(w14::uncheckedState, kCheckState),
};
constexpr std::array kRepeatingSection{
    Element(w15::sectionTitle, kExtensionText),
    Element(w15::doNotAllowInsertDeleteSection, kExtensionOnOff),
};

// No entry made with this has a required attribute or child, so a recognized type element is
// written even if nothing inside it is kept.
constexpr ElementCopier Type(NameToken name, std::span<const AttributeCopier> attributes = {})
{
    return {.name = name, .attributes = attributes, .occurs = Occurs::kAsType};
}

// For w elements that occur once or as the type, the row is the place in the output, so moving a
// row changes the order of the written XML. The rows of w14 and w15 elements serve only for
// finding them. With stops the build if a table outgrows its limit of 64 rows.
constexpr std::array kSdtProperties{
    Element(w::rPr).With(kRunProperties),
    Element(w::alias, kVal<Present>),
    Element(w::tag, kVal<Present>),
    Element(w::id, kVal<NonEmpty>),
    Element(w::lock, kOptionalVal<Listed<kLocks>>),
    Element(w::placeholder).WithOneOf(kPlaceholder),
    Element(w::temporary, kOptionalVal<OnOff>),
    Element(w::showingPlcHdr, kOptionalVal<OnOff>),
    Element(w::dataBinding, kDataBinding),
    Element(w::label, kVal<NonEmpty>),
    Element(w::tabIndex, kVal<NonEmpty>),

    Type(w::bibliography),
    Type(w::citation),
    Type(w::comboBox, kLastValue).With(kListItems),
    Type(w::date, kFullDate).With(kDate),
    Type(w::docPartList).With(kDocPart),
    Type(w::docPartObj).With(kDocPart),
    Type(w::dropDownList, kLastValue).With(kListItems),
    Type(w::equation),
    Type(w::group),
    Type(w::picture),
    Type(w::richText),
    Type(w::text),
    Type(w14::checkbox).With(kCheckBox),
    Type(w14::entityPicker),
    Type(w15::repeatingSection).With(kRepeatingSection),
    Type(w15::repeatingSectionItem),

    Element(w15::appearance, kAppearance),
    Element(w15::color, kControlColor),
    Element(w15::dataBinding, kExtensionDataBinding),
    Element(w15::webExtensionCreated, kExtensionOnOff),
    Element(w15::webExtensionLinked, kExtensionOnOff),
};

// Unlike the single rPr of w:sdtPr, each one stored here is kept, in stored order.
constexpr std::array kSdtEndProperties{Property(w::rPr, {}).With(kRunProperties)};

constexpr std::array kSdtChildren{
    Element(w::sdtPr).With(kSdtProperties),
    Element(w::sdtEndPr).With(kSdtEndProperties),
};

// One of the two children is enough, and it may be empty, since neither has a requirement of its
// own.
constexpr ElementCopier kSdt = Element(w::sdt).WithOneOf(kSdtChildren);

} // namespace

// CopyElement writes the copier's name without comparing it to the stored one, so the name has to
// be checked first; any other element would come out as a w:sdt.
bool CopySdtProperties(XmlElement sdt, ExportTokenList& out)
{
    return kSdt.Accepts(sdt.Name()) && CopyElement(sdt, kSdt, out);
}

} // namespace zk
