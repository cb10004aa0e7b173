/*
 * Translates between field keywords and type numbers. A single table, in which a keyword's
 * position is its type, is the source for both directions. From it a second index, in name order,
 * is built at compile time, so the two lookups cannot disagree.
 */
#include "core/fields/field_types.h"

#include "core/text/vocabulary.h"

#include <algorithm>
#include <array>

namespace zk {
namespace {

// clang-format off
/// By type.
constexpr std::array<std::u16string_view, kFieldTypeCount> kKeywords = {
    u"", u"", u"", u"REF", u"XE", u"FTNREF", u"SET", u"IF", u"INDEX", u"TC", u"STYLEREF", u"RD", u"SEQ", u"TOC",
    u"INFO", u"TITLE", u"SUBJECT", u"AUTHOR", u"KEYWORDS", u"COMMENTS", u"LASTSAVEDBY", u"CREATEDATE", u"SAVEDATE",
    u"PRINTDATE", u"REVNUM", u"EDITTIME", u"NUMPAGES", u"NUMWORDS", u"NUMCHARS", u"FILENAME", u"TEMPLATE", u"DATE",
    u"TIME", u"PAGE", u"=", u"QUOTE", u"INCLUDE", u"PAGEREF", u"ASK", u"FILLIN", u"DATA", u"NEXT", u"NEXTIF",
    u"SKIPIF", u"MERGEREC", u"DDE", u"DDEAUTO", u"GLOSSARY", u"PRINT", u"EQ", u"GOTOBUTTON", u"MACROBUTTON",
    u"AUTONUMOUT", u"AUTONUMLGL", u"AUTONUM", u"IMPORT", u"LINK", u"SYMBOL", u"EMBED", u"MERGEFIELD", u"USERNAME",
    u"USERINITIALS", u"USERADDRESS", u"BARCODE", u"DOCVARIABLE", u"SECTION", u"SECTIONPAGES", u"INCLUDEPICTURE",
    u"INCLUDETEXT", u"FILESIZE", u"FORMTEXT", u"FORMCHECKBOX", u"NOTEREF", u"TOA", u"TA", u"MERGESEQ", u"",
    u"PRIVATE", u"DATABASE", u"AUTOTEXT", u"COMPARE", u"ADDIN", u"SUBSCRIBER", u"FORMDROPDOWN", u"ADVANCE",
    u"DOCPROPERTY", u"DISPLAYNFC", u"CONTROL", u"HYPERLINK", u"AUTOTEXTLIST", u"LISTNUM", u"HTMLCONTROL",
    u"BIDIOUTLINE", u"ADDRESSBLOCK", u"GREETINGLINE", u"SHAPE", u"CITATION", u"BIBLIOGRAPHY", u"SDTCELL", u"SDTRUN",
    u"SDTBLOCK", u"SDTROW",
};
// clang-format on

constexpr std::size_t kKeywordCount = kFieldTypeCount - std::ranges::count(kKeywords, std::u16string_view());

// Types 0, 1, 2 and 76 have no keyword, so 98 of the 102 positions become terms. Leaving the
// blanks in would let an empty text match a type.
consteval auto IndexKeywords()
{
    std::array<Term<FieldType>, kKeywordCount> terms{};
    auto next = terms.begin();
    for (std::size_t type = 0; type < kFieldTypeCount; ++type) {
        if (!kKeywords[type].empty())
            *next++ = {kKeywords[type], static_cast<FieldType>(type)};
    }
    // Goes from type order to name order, with case ignored as in the lookup: ADDIN (81) moves
    // ahead of ASK (38).
    std::ranges::sort(terms, [](const auto& a, const auto& b) { return LessNoCase(a.name, b.name); });
    return Vocabulary<FieldType, kKeywordCount, LetterCase::kIgnored>(terms);
}

constexpr auto kTypes = IndexKeywords();

} // namespace

FieldType FieldTypeFromKeyword(std::u16string_view keyword)
{
    // "numpages" gives kNumPages, while an empty or unlisted text gives kUnknown.
    return kTypes.Find(keyword).value_or(FieldType::kUnknown);
}

std::u16string_view KeywordOf(FieldType type)
{
    // at() raises std::out_of_range for a number of 102 or more, which the enum's byte can hold.
    return kKeywords.at(static_cast<std::size_t>(type));
}

} // namespace zk
