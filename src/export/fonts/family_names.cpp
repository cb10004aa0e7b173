/*
 * Collects the family names from the bytes of a 'name' table. ReadFontFamilyNames checks the
 * header, then passes each record that holds a Windows family name through ReadName, which decodes
 * and ranks it, to AddName, which places it in the list. The face is put in before the loop,
 * because AddName needs a list that is not empty.
 */
#include "export/fonts/family_names.h"

#include "core/byte_reader.h"
#include "core/text/ascii.h"

#include <algorithm>
#include <array>

namespace zk::exp {
namespace {

// Made of single bytes, so the structs below have no padding and match the table byte for byte.
struct BigEndian16 {
    std::uint8_t high;
    std::uint8_t low;

    operator std::uint16_t() const { return static_cast<std::uint16_t>(high << 8 | low); }
};

struct NameTableHead {
    BigEndian16 format;
    BigEndian16 count;
    BigEndian16 stringOffset;
};

struct NameTableRecord {
    BigEndian16 platform;
    BigEndian16 encoding;
    BigEndian16 language;
    BigEndian16 nameId;
    BigEndian16 length;
    BigEndian16 offset;
};

constexpr std::uint16_t kFormatWithLanguageTags = 1;
constexpr std::size_t kLanguageTagRecordSize = 4;
constexpr std::uint16_t kLanguageTagBit = 0x8000;
constexpr LanguageId kEnglish = 1033;

// The length counts bytes, so anything below 2 cannot hold one UTF-16 unit.
bool IsWindowsFamilyName(const NameTableRecord& record)
{
    constexpr std::uint16_t kWindowsPlatform = 3;
    constexpr std::uint16_t kFamilyNameId = 1;
    constexpr std::array<std::uint16_t, 3> kUtf16Encodings{0, 1, 10};
    return record.platform == kWindowsPlatform && record.nameId == kFamilyNameId && record.length > 1 &&
           std::ranges::count(kUtf16Encodings, std::uint16_t{record.encoding}) != 0;
}

// An odd last byte of the text is ignored.
FontNameRecord ReadName(const NameTableRecord& record, ByteSpan text, LanguageId userLanguage)
{
    enum Priority { kOther = 1, kEastAsian, kInternational, kUsers };

    FontNameRecord name;
    for (ByteReader in(text); in.Remaining() >= sizeof(BigEndian16);)
        name.name += static_cast<char16_t>(in.Read<BigEndian16>());
    // With this bit the value refers to a language tag in the table and is no language number, so
    // the language stays 0.
    if (!(record.language & kLanguageTagBit))
        name.language = record.language;

    // Names without a language number have 0 too; an unknown user language of 0 must not match
    // them.
    if (name.language == userLanguage && userLanguage != 0)
        name.priority = kUsers;
    else if (name.language == kEnglish)
        name.priority = kInternational;
    else
        name.priority = name.EastAsianCsb() ? kEastAsian : kOther;
    return name;
}

/// The first name keeps its place; the others fall in priority, the newer before the older.
void AddName(std::vector<FontNameRecord>& names, FontNameRecord name)
{
    const auto known =
        std::ranges::find_if(names, [&](const FontNameRecord& other) { return EqualNoCase(other.name, name.name); });
    if (known != names.end()) {
        // Of two equal names the one with the higher priority stays, and on a tie the one already
        // listed.
        if (known->priority >= name.priority)
            return;
        if (known == names.begin()) {
            *known = std::move(name);
            return;
        }
        names.erase(known);
    }
    // Searched only after the erase, which invalidates iterators. With priorities 0, 3, 1 behind
    // each other, a new 3 goes to index 1, before the older 3.
    const auto place = std::find_if(names.begin() + 1, names.end(),
                                    [&](const FontNameRecord& other) { return other.priority <= name.priority; });
    names.insert(place, std::move(name));
}

} // namespace

std::uint32_t FontNameRecord::EastAsianCsb() const
{
    enum : LanguageId { kTaiwan = 1028, kJapan = 1041, kKorea = 1042, kChina = 2052 };
    switch (language) {
    case kJapan: return kJapaneseCsb;
    case kChina: return kSimplifiedChineseCsb;
    case kKorea: return kKoreanCsb;
    case kTaiwan: return kTraditionalChineseCsb;
    default: return 0;
    }
}

std::optional<std::vector<FontNameRecord>> ReadFontFamilyNames(std::u16string_view face, ByteSpan nameTable,
                                                               LanguageId userLanguage)
try {
    ByteReader table(nameTable);
    const auto head = table.Read<NameTableHead>();
    const auto records = table.ReadArray<NameTableRecord>(head.count);
    // Moves past the language tags, so that the position compared below is the end of all records.
    if (head.format == kFormatWithLanguageTags)
        table.Skip(table.Read<BigEndian16>() * kLanguageTagRecordSize);
    if (records.empty() || head.format > kFormatWithLanguageTags || head.stringOffset < table.Position() ||
        head.stringOffset >= nameTable.size())
        return std::nullopt;

    const ByteSpan strings = nameTable.subspan(head.stringOffset);
    std::vector<FontNameRecord> names{{std::u16string(face)}};
    for (const NameTableRecord& record : records) {
        // A record that reaches beyond the strings ends the reading, but the names found so far
        // are kept.
        if (std::size_t{record.offset} + record.length > strings.size())
            break;
        if (IsWindowsFamilyName(record))
            AddName(names, ReadName(record, strings.subspan(record.offset, record.length), userLanguage));
    }
    return names;
} catch (const exception&) {
    return std::nullopt;
}

} // namespace zk::exp
