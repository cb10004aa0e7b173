#include "core/values/custom_properties.h"

#include "core/byte_reader.h"
#include "core/byte_writer.h"
#include "core/text/ascii.h"
#include "core/text/numbers.h"
#include "core/text/vocabulary.h"
#include "core/text/xml_escapes.h"
#include "core/values/decimal.h"

namespace zk {
namespace {

// An entry is: name, separator, type, separator, an unused field, separator, value, terminator.
// One more terminator ends the list.
constexpr char16_t kTerminator = 0;
constexpr char16_t kSeparator = 1;
constexpr char16_t kDelimiters[] = {kTerminator, kSeparator};

constexpr std::u16string_view kTrue = u"True";
constexpr std::u16string_view kFalse = u"False";
constexpr auto kTypeNames = MakeEnumVocabulary<CustomProperty::Type>({u"Boolean", u"Double", u"Int32", u"String"});

/// Removes a field and its delimiter from the list. Only the last field of an entry may end in a terminator.
std::optional<std::u16string_view> TakeField(std::u16string_view& list, bool isLast)
{
    const std::size_t end = list.find_first_of(kDelimiters, 0, std::size(kDelimiters));
    if (end == list.npos || (list[end] == kTerminator && !isLast))
        return std::nullopt;
    const std::u16string_view field = list.substr(0, end);
    list.remove_prefix(end + 1);
    return field;
}

std::optional<std::u16string> ValueFromText(CustomProperty::Type type, std::u16string_view text)
{
    if (type == CustomProperty::Type::kString)
        return EscapeXmlName(text);
    const bool isValid = type == CustomProperty::Type::kBoolean ? text == kTrue || text == kFalse : !text.empty();
    return isValid ? std::optional<std::u16string>(text) : std::nullopt;
}

void SkipSign(std::u16string_view& text)
{
    if (!SkipPrefix(text, u"+"))
        SkipPrefix(text, u"-");
}

/// XML Schema's forms of a double: 1, -1.5, 2., .5E-3, INF, -INF, NaN.
bool IsSchemaDouble(std::u16string_view text)
{
    if (text == u"INF" || text == u"-INF" || text == u"NaN")
        return true;
    SkipSign(text);
    const Decimal mantissa = Decimal::Take(text);
    if (mantissa.wholeDigits.empty() && mantissa.fractionDigits.empty())
        return false;
    if (SkipPrefix(text, u"e") || SkipPrefix(text, u"E")) {
        SkipSign(text);
        if (TakeDigits(text).empty())
            return false;
    }
    return text.empty();
}

/// A number that a document's reader would refuse cannot be written as one. Around it, white space is allowed.
bool HasUsableValue(const CustomProperty& property)
{
    const std::u16string_view text = TrimAny(property.value, kXmlWhiteSpace);
    switch (property.type) {
    case CustomProperty::Type::kDouble: return IsSchemaDouble(text);
    case CustomProperty::Type::kInt32: return ParseInt32(text).has_value();
    default: return true;
    }
}

std::optional<CustomProperty> TakeEntry(std::u16string_view& list)
{
    const auto name = TakeField(list, false);
    const auto type = kTypeNames.Find(TakeField(list, false).value_or(u""));
    if (!name || !type || !TakeField(list, false))
        return std::nullopt;
    const auto text = TakeField(list, true);
    auto value = text ? ValueFromText(*type, *text) : std::nullopt;
    if (!value)
        return std::nullopt;
    return CustomProperty{std::u16string(*name), *type, std::move(*value)};
}

} // namespace

void CustomProperty::SetBool(bool on)
{
    type = Type::kBoolean;
    value = on ? kTrue : kFalse;
}

bool CustomProperty::IsTrue() const
{
    return value == kTrue;
}

void CustomProperty::SetString(std::u16string_view escaped)
{
    type = Type::kString;
    // Resolved, the escapes of the two delimiters would cut this entry short or forge another.
    value = UnescapeXmlName(escaped, kSeparator + 1);
}

ByteBlock SerializeCustomProperties(std::span<const CustomProperty> properties)
{
    ByteBlock list;
    ByteWriter out(list);
    for (const CustomProperty& property : properties) {
        for (const auto field : {std::u16string_view(property.name), kTypeNames.NameOf(property.type), {}}) {
            out.WriteArray(field);
            out.Write(kSeparator);
        }
        out.WriteTerminatedText(property.value);
    }
    if (!properties.empty())
        out.Write(kTerminator);
    return list;
}

std::vector<CustomProperty> ParseCustomProperties(ByteSpan list)
{
    const std::u16string text = ByteReader(list).ReadText(list.size() / sizeof(char16_t));
    std::u16string_view rest = text;
    std::vector<CustomProperty> properties;
    while (auto property = TakeEntry(rest)) {
        // Like an entry without a name, one whose number does not read is passed over, and the rest still count.
        if (!property->name.empty() && HasUsableValue(*property))
            properties.push_back(std::move(*property));
    }
    return properties;
}

} // namespace zk
