/*
 * Writes the settings of a form field as a string of items that end in a null character, and reads
 * such a string back. Reading cuts the string at the nulls, turns what follows each name into an
 * ItemValue and lets Apply store it over the defaults. Writing chooses the items by field type,
 * whereas reading consults the type for the default item alone. Settings that equal the reader's
 * defaults are partly left out, so the defaults in FormFieldData belong to the format.
 */
#include "core/fields/form_field_data.h"

#include "core/fields/field_text.h"
#include "core/text/numbers.h"
#include "core/text/xml_escapes.h"
#include "core/values/on_off.h"

namespace zk {
namespace {

enum class Item {
    kCalcOnExit,
    kChecked,
    kDefault,
    kEnabled,
    kEntryMacro,
    kExitMacro,
    kFormat,
    kHelpText,
    kListEntry,
    kMaxLength,
    kName,
    kResult,
    kSize,
    kSizeAuto,
    kStatusText,
    kType,
};

// Serves both directions: items are written in this spelling and recognised in any case.
constexpr auto kItems = MakeVocabularyNoCase<Item>({
    {u"calcOnExit", Item::kCalcOnExit},
    {u"checked", Item::kChecked},
    {u"default", Item::kDefault},
    {u"enabled", Item::kEnabled},
    {u"entryMacro", Item::kEntryMacro},
    {u"exitMacro", Item::kExitMacro},
    {u"format", Item::kFormat},
    {u"helpText", Item::kHelpText},
    {u"listEntry", Item::kListEntry},
    {u"maxLength", Item::kMaxLength},
    {u"name", Item::kName},
    {u"result", Item::kResult},
    {u"size", Item::kSize},
    {u"sizeAuto", Item::kSizeAuto},
    {u"statusText", Item::kStatusText},
    {u"type", Item::kType},
});

constexpr std::u16string_view kPrefix = u"w:";
constexpr std::u16string_view kAutoText = u"autotext";

/// A drop-down list has at most this many entries, so this index stands for none.
constexpr std::int32_t kNoEntry = 25;

/// No entity that can be decoded is longer, however many zeros lead its number.
constexpr std::size_t kLongestEntity = 32;

class ItemWriter {
public:
    explicit ItemWriter(std::u16string& out) : out_(out) {}

    // A help text that names an AutoText entry becomes `w:helpText w:type="autotext"
    // w:val="Intro"` and a null.
    void Write(Item item, std::u16string_view value, bool namesAutoText = false)
    {
        out_.append(kPrefix).append(kItems.NameOf(item));
        if (namesAutoText)
            AppendFormFieldAttribute(u"type", kAutoText);
        AppendFormFieldAttribute(u"val", value);
        // The reader cuts the string here, so the last item needs its null as much as the others.
        out_ += u'\0';
    }

    void WriteSwitch(Item item, bool on) { Write(item, on ? u"true" : u"false"); }

    void WriteUnlessEmpty(Item item, std::u16string_view value, bool namesAutoText = false)
    {
        if (!value.empty())
            Write(item, value, namesAutoText);
    }

    // Zero is what the reader assumes for these numbers, so leaving it out loses nothing.
    void WriteUnlessZero(Item item, std::int32_t value)
    {
        if (value != 0)
            Write(item, FormatInt(value));
    }

private:
    // A bare quote would end the value and a bare ampersand could start an entity, so both are
    // replaced: `a"b&c` becomes `a&quot;b&amp;c`.
    void AppendFormFieldAttribute(std::u16string_view name, std::u16string_view value)
    {
        out_.append(u" ").append(kPrefix).append(name).append(u"=\"");
        for (const char16_t unit : value) {
            if (unit == u'&' || unit == kQuote)
                out_ += unit == kQuote ? u"&quot;" : u"&amp;";
            else
                out_ += unit;
        }
        out_ += kQuote;
    }

    std::u16string& out_;
};

/// What an item says behind its name.
struct ItemValue {
    // No text means that the item had no value, which is different from an empty one: a switch
    // without text is on, and a string setting keeps what it has.
    std::optional<std::u16string> text;
    bool namesAutoText = false;

    void CopyTo(std::u16string& target) const { target = text.value_or(target); }

    void CopyTo(FormFieldHint& target) const
    {
        CopyTo(target.text);
        // Set even when there is no text, so an item without the AutoText type clears an earlier
        // flag.
        target.namesAutoText = namesAutoText;
    }

    /// On when there is no text; nothing for an unknown word.
    std::optional<bool> Switch() const { return text ? ParseOnOffWord(ToLowerAscii(*text)) : true; }

    /// Nothing unless it is a number of 0 or more.
    std::optional<std::int32_t> Number() const
    {
        // The first character must be a digit or a sign; an empty text fails too, since the search
        // then finds nothing.
        if (!text || text->find_first_of(u"+-0123456789") != 0)
            return std::nullopt;
        const std::int32_t number = ParseLeadingInt(*text);
        // "-5" yields nothing, so the setting that it was meant for keeps its value.
        return number >= 0 ? std::optional(number) : std::nullopt;
    }
};

bool SkipNamePrefix(std::u16string_view& text)
{
    const bool found = StartsWithNoCase(text, kPrefix);
    if (found)
        text.remove_prefix(kPrefix.size());
    return found;
}

std::u16string DecodeEntities(std::u16string_view text)
{
    std::u16string decoded;
    while (!text.empty()) {
        decoded += TakeFirst(text, 1);
        // The search for the semicolon stops after 32 characters, so a text full of lone
        // ampersands is not scanned to its end for each one. For `&amp;lt;` the length is 3.
        const std::size_t length = decoded.back() == u'&' ? text.substr(0, kLongestEntity).find(u';') : text.npos;
        if (const auto unit = length != text.npos ? DecodeEntity(text.substr(0, length)) : std::nullopt) {
            // The decoded character takes the place of the ampersand and is not looked at again,
            // so `&amp;lt;` ends as `&lt;` and is not decoded twice.
            decoded.back() = *unit;
            text.remove_prefix(length + 1);
        }
    }
    return decoded;
}

// Reads `w:name="value"` pairs, with blanks allowed around the equals sign. The first malformed
// pair ends the reading, and what came before it is kept.
ItemValue ReadAttributes(std::u16string_view text)
{
    const auto skip = [&text](std::u16string_view mark) { return SkipBlanks(text) && SkipPrefix(text, mark); };
    ItemValue value;
    while (SkipBlanks(text) && SkipNamePrefix(text)) {
        const std::u16string_view name = TakeLeading(text, IsAsciiLetter);
        if (name.empty() || !skip(u"=") || !skip(u"\""))
            break;
        // The value is cut at the quote before its entities are decoded, so `&quot;` inside it
        // does not end it. Without a closing quote it runs to the end of the item.
        std::u16string content = DecodeEntities(TakeUntil(text, kQuote));
        if (EqualNoCase(name, u"val"))
            value.text = std::move(content);
        else if (EqualNoCase(name, u"type"))
            value.namesAutoText = EqualNoCase(content, kAutoText);
    }
    return value;
}

ItemValue ReadPlainValue(std::u16string_view text)
{
    if (!SkipBlanks(text))
        return {};
    // An unquoted value ends at the first space: `name My Field` gives "My", and `name "My Field"`
    // gives both words. Entities are not decoded in this form.
    const char16_t delimiter = SkipPrefix(text, u"\"") ? kQuote : u' ';
    return {std::u16string(TakeUntil(text, delimiter))};
}

void ApplyDefault(FormFieldData& data, FieldType type, const ItemValue& value)
{
    // One item name serves three settings: the text of a text input, the state of a check box and,
    // for other types, the index of a list entry, where 25 or more falls back to 0.
    if (type == FieldType::kFormText)
        value.CopyTo(data.defaultText);
    else if (type == FieldType::kFormCheckBox)
        data.checkedByDefault = value.Switch().value_or(data.checkedByDefault);
    else if (const auto entry = value.Number())
        data.defaultEntry = *entry < kNoEntry ? *entry : 0;
}

// A repeated item replaces the earlier value, except for list entries, which add up in the order
// they come.
void Apply(FormFieldData& data, FieldType type, Item item, const ItemValue& value)
{
    switch (item) {
    case Item::kName: return value.CopyTo(data.name);
    case Item::kEntryMacro: return value.CopyTo(data.entryMacro);
    case Item::kExitMacro: return value.CopyTo(data.exitMacro);
    case Item::kHelpText: return value.CopyTo(data.help);
    case Item::kStatusText: return value.CopyTo(data.status);
    case Item::kFormat: return value.CopyTo(data.textFormat);
    case Item::kDefault: return ApplyDefault(data, type, value);
    case Item::kEnabled: data.enabled = value.Switch().value_or(data.enabled); return;
    case Item::kCalcOnExit: data.calcOnExit = value.Switch().value_or(data.calcOnExit); return;
    case Item::kSizeAuto: data.sizeAuto = value.Switch().value_or(data.sizeAuto); return;
    case Item::kMaxLength: data.maxLength = value.Number().value_or(data.maxLength); return;
    case Item::kType: data.textType = kTextInputTypes.Find(value.text.value_or(u"")).value_or(data.textType); return;
    case Item::kChecked:
        // An unknown word leaves the state as it was, so "not given" stays distinct from "not
        // checked".
        if (const auto checked = value.Switch())
            data.checked = checked;
        return;
    case Item::kListEntry:
        if (value.text)
            data.listEntries.push_back(*value.text);
        return;
    case Item::kResult:
        // An index of 25 or more means no selection and clears an earlier result.
        if (const auto entry = value.Number())
            data.result = *entry < kNoEntry ? entry : std::nullopt;
        return;
    case Item::kSize:
        if (const auto size = value.Number()) {
            data.size = *size;
            // An explicit size switches automatic sizing off; a sizeAuto item that comes later can
            // switch it on again.
            data.sizeAuto = false;
        }
        return;
    }
}

} // namespace

void AppendFormFieldData(std::u16string& out, FieldType type, const FormFieldData& data)
{
    ItemWriter items(out);
    items.WriteUnlessEmpty(Item::kName, data.name);
    items.WriteSwitch(Item::kEnabled, data.enabled);
    items.WriteSwitch(Item::kCalcOnExit, data.calcOnExit);
    items.WriteUnlessEmpty(Item::kEntryMacro, data.entryMacro);
    items.WriteUnlessEmpty(Item::kExitMacro, data.exitMacro);
    items.WriteUnlessEmpty(Item::kHelpText, data.help.text, data.help.namesAutoText);
    items.WriteUnlessEmpty(Item::kStatusText, data.status.text, data.status.namesAutoText);

    if (type == FieldType::kFormText) {
        items.WriteUnlessEmpty(Item::kDefault, data.defaultText);
        items.WriteUnlessEmpty(Item::kFormat, data.textFormat);
        items.WriteUnlessZero(Item::kMaxLength, data.maxLength);
        items.Write(Item::kType, kTextInputTypes.NameOf(data.textType));
    } else if (type == FieldType::kFormCheckBox) {
        // Off is the reader's default, so only a box that starts checked needs the item.
        if (data.checkedByDefault)
            items.WriteSwitch(Item::kDefault, true);
        // Written for false as well, because a missing item reads back as no state at all.
        if (data.checked)
            items.WriteSwitch(Item::kChecked, *data.checked);
        items.WriteUnlessZero(Item::kSize, data.size);
        // Has to follow the size, which turns this setting off when read. With size 20 and
        // automatic sizing on, the other order would read back as off.
        items.WriteSwitch(Item::kSizeAuto, data.sizeAuto);
    } else {
        // Empty entries are written too, since dropping one would shift the indexes in the default
        // and the result.
        for (const std::u16string& entry : data.listEntries)
            items.Write(Item::kListEntry, entry);
        items.WriteUnlessZero(Item::kDefault, data.defaultEntry);
        // Index 0 is written, unlike a default of 0, because a missing result means that none was
        // chosen.
        if (data.result && data.result != kNoEntry)
            items.Write(Item::kResult, FormatInt(*data.result));
    }
}

FormFieldData ParseFormFieldData(FieldType type, std::u16string_view items)
{
    FormFieldData data;
    // Ends at the first item without a name. Once the string is used up, TakeUntil returns an
    // empty text, so the loop also ends when no empty item closes the sequence.
    for (;;) {
        std::u16string_view text = TakeUntil(items, u'\0');
        SkipBlanks(text);
        const bool isElement = SkipNamePrefix(text);
        if (!isElement)
            SkipPrefix(text, u"\\");
        const std::u16string_view name = TakeLeading(text, IsAsciiLetter);
        if (name.empty())
            return data;
        // `\maxLength 12` has no prefix, so its value is read as plain text and sets 12. An
        // unknown name is dropped with its whole item.
        if (const auto item = kItems.Find(name))
            Apply(data, type, *item, isElement ? ReadAttributes(text) : ReadPlainValue(text));
    }
}

} // namespace zk
