/*
 * Fills the document's properties from up to three package parts, in the order core, extended,
 * custom. LoadPart parses a part, checks its root and has the reader run one handler for the
 * root's children; the handlers take the current element from the shared reader. Results go to the
 * properties record, while the application's name is also passed on to the settings to recognise
 * the writer.
 */
#include "import/document/properties_reader.h"

#include "core/text/ascii.h"
#include "core/values/date_time.h"
#include "core/values/on_off.h"
#include "import/document/document_properties.h"
#include "import/document/writer_version.h"
#include "import/state/import_options.h"
#include "package/xml/names.h"
#include "package/xml/sax_core.h"

namespace zk {
namespace {

constexpr std::u16string_view kUserDefinedFormatId = u"{D5CDD505-2E9C-101B-9397-08002B2CF9AE}";

// Integer widths share one type, as do both floating-point widths. For an element without a type
// here, the caller skips the child.
std::optional<CustomProperty::Type> TypeOfValue(NameToken element)
{
    using enum CustomProperty::Type;
    switch (element.Transitional()) {
    case vt::bool_: return kBoolean;
    case vt::i1:
    case vt::i2:
    case vt::i4: return kInt32;
    case vt::lpstr:
    case vt::lpwstr: return kString;
    case vt::r4:
    case vt::r8: return kDouble;
    default: return std::nullopt;
    }
}

/// The sign and the digits with which the text begins; empty without digits.
std::u16string_view LeadingInteger(std::u16string_view text)
{
    // For -12.5 the rest after sign and digits is .5, so 5 - 2 = 3 characters are returned: -12. A
    // lone minus gives an empty view, as does +5.
    std::u16string_view rest = text;
    SkipPrefix(rest, u"-");
    return TakeDigits(rest).empty() ? std::u16string_view() : text.substr(0, text.size() - rest.size());
}

/// False when the text is no value of the property's type.
bool SetValue(CustomProperty& property, std::u16string_view text)
{
    using enum CustomProperty::Type;
    // A string is accepted even when empty. The other types report failure through an empty value,
    // so the property must come in with none set.
    switch (property.type) {
    case kString: property.SetString(text); return true;
    case kBoolean:
        if (const auto on = ParseOnOff(TrimSpaces(text)))
            property.SetBool(*on);
        break;
    case kDouble:
        property.value = TrimSpaces(text);
        // A decimal comma becomes a point: 3,5 is stored as 3.5. The text is not checked to be a
        // number.
        ReplaceChar(property.value, u',', u'.');
        break;
    case kInt32: property.value = LeadingInteger(TrimSpaces(text)); break;
    }
    return !property.value.empty();
}

} // namespace

void PropertiesReader::LoadPropertyParts(const ImportOptions& options)
{
    LoadPart(WellKnownPart::kCoreProperties, cp::coreProperties, {this, &PropertiesReader::OnCoreProperty});
    LoadPart(WellKnownPart::kExtendedProperties, ep::Properties, {this, &PropertiesReader::OnExtendedProperty});
    if (options.exchange.Has(ExchangeFlag::kCustomProperties))
        LoadPart(WellKnownPart::kCustomProperties, cust::Properties, {this, &PropertiesReader::OnCustomProperty});
}

void PropertiesReader::LoadPart(WellKnownPart part, NameToken root, Handler onChild)
{
    // A part that gives no document, or has another root, is passed over, and the properties keep
    // what they had.
    const auto document = package_.ParsePart(part);
    if (document && document->Root().Name().Transitional() == root)
        sax_.Run(*document, [this, &onChild] { sax_.PushChildHandler(onChild); });
}

void PropertiesReader::OnCoreProperty()
{
    DocumentInfoBlock& info = properties_.info;
    switch (sax_.Element()) {
    case dc::title: properties_.title = sax_.Text(); return;
    case dc::creator: info.creator = sax_.Text(); return;
    case dc::subject: info.subject = sax_.Text(); return;
    case dcterms::created: return ReadDate(info.created);
    case dcterms::modified: return ReadDate(info.modified);
    case cp::keywords: info.keywords = sax_.Text(); return CommasToTabs(info.keywords);
    }
}

void PropertiesReader::ReadDate(std::u16string& date)
{
    const std::u16string_view type = sax_.FindAttribute(xsi::type).value_or(u"");
    // The prefix is resolved to its namespace, so a document may choose any prefix. Without a
    // colon, npos + 1 wraps to 0 and the whole text is compared. A missing or different type
    // leaves the date alone, whereas a date of the right type that cannot be parsed clears it.
    if (sax_.ResolveValuePrefix(type) != dcterms::kNamespace || type.substr(type.find(u':') + 1) != u"W3CDTF")
        return;
    const auto value = ParseW3cDateTime(sax_.Text());
    date = value ? FormatW3cDateTimeNoZone(*value) : std::u16string();
}

void PropertiesReader::OnExtendedProperty()
{
    switch (sax_.Element().Transitional()) {
    case ep::Application:
        properties_.info.application = sax_.Text();
        return ParseProductVersion(sax_.Text(), VersionSource::kApplication, settings_);
    case ep::HyperlinkBase: properties_.hyperlinkBase = sax_.Text(); return;
    }
}

void PropertiesReader::OnCustomProperty()
{
    if (sax_.Element().Transitional() != cust::property)
        return;
    CustomProperty property;
    property.name = TrimSpaces(sax_.FindAttribute(attr::name).value_or(u""));
    const std::u16string_view formatId = TrimSpaces(sax_.FindAttribute(attr::fmtid).value_or(u""));
    if (property.name.empty() || !EqualNoCase(formatId, kUserDefinedFormatId))
        return;

    // Stays unset when no child has a known type, which differs from an empty string value: that
    // one still makes a property. With several typed children the last one decides both type and
    // text.
    std::optional<std::u16string_view> text;
    for (const XmlElement value : sax_.Current().Children()) {
        if (const auto type = TypeOfValue(value.Name())) {
            property.type = *type;
            text = value.Text();
        }
    }
    if (text && SetValue(property, *text))
        properties_.custom.push_back(std::move(property));
}

} // namespace zk
