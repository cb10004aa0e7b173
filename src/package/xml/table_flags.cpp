/*
 * Turns the attributes of a cnfStyle or tblLook element into a set of flags. Both readers look for
 * a packed `val` first and turn to the single attributes only when it is absent, so a `val` that
 * cannot be read gives no flags rather than a fallback. The tables pair attribute names with bits
 * for that fallback, and the one for cnfStyle also assigns the digits of `val`.
 */
#include "package/xml/table_flags.h"

#include "core/text/numbers.h"
#include "core/values/on_off.h"

#include <utility>

namespace zk {
namespace {

constexpr std::size_t kCnfStyleDigits = 12;
constexpr std::size_t kTblLookDigits = 4;

/// In the order of the digits of `val`.
constexpr std::pair<LocalName, CnfStyle> kCnfStyleAttributes[kCnfStyleDigits] = {
    {attr::firstRow, CnfStyle::kFirstRow},
    {attr::lastRow, CnfStyle::kLastRow},
    {attr::firstColumn, CnfStyle::kFirstColumn},
    {attr::lastColumn, CnfStyle::kLastColumn},
    {attr::oddVBand, CnfStyle::kOddVBand},
    {attr::evenVBand, CnfStyle::kEvenVBand},
    {attr::oddHBand, CnfStyle::kOddHBand},
    {attr::evenHBand, CnfStyle::kEvenHBand},
    {attr::firstRowFirstColumn, CnfStyle::kFirstRowFirstColumn},
    {attr::firstRowLastColumn, CnfStyle::kFirstRowLastColumn},
    {attr::lastRowFirstColumn, CnfStyle::kLastRowFirstColumn},
    {attr::lastRowLastColumn, CnfStyle::kLastRowLastColumn},
};

constexpr std::pair<LocalName, TblLook> kTblLookAttributes[] = {
    {attr::firstRow, TblLook::kFirstRow},       {attr::lastRow, TblLook::kLastRow},
    {attr::firstColumn, TblLook::kFirstColumn}, {attr::lastColumn, TblLook::kLastColumn},
    {attr::noHBand, TblLook::kNoHBand},         {attr::noVBand, TblLook::kNoVBand},
};

template <class Bit, std::size_t N>
Flags<Bit> ReadFlagAttributes(XmlElement element, const std::pair<LocalName, Bit> (&attributes)[N])
{
    Flags<Bit> flags;
    for (const auto& [name, bit] : attributes) {
        // An absent attribute leaves its flag clear; a present one goes by its on/off value.
        if (const auto value = element.FindAttribute(NameToken(NamespaceId::kW, name)))
            flags.Set(bit, ParseOnOffDefaultTrue(*value));
    }
    return flags;
}

} // namespace

Flags<CnfStyle> ReadCnfStyleFlags(XmlElement cnfStyle)
{
    const auto val = cnfStyle.FindAttribute(attr::val);
    if (!val)
        return ReadFlagAttributes(cnfStyle, kCnfStyleAttributes);

    Flags<CnfStyle> flags;
    // The last four digits do not follow the order of the bits: the ninth sets
    // kFirstRowFirstColumn, 0x4, where reading `val` as one binary number would give 0x8. Hence
    // the walk through the table, which indexes `val` up to its twelfth digit and so depends on
    // this check.
    if (ParseBinaryFlags(*val, kCnfStyleDigits)) {
        for (std::size_t i = 0; i < kCnfStyleDigits; ++i)
            flags.Set(kCnfStyleAttributes[i].second, (*val)[i] == u'1');
    }
    return flags;
}

Flags<TblLook> ReadTblLookFlags(XmlElement tblLook)
{
    const auto val = tblLook.FindAttribute(attr::val);
    if (!val)
        return ReadFlagAttributes(tblLook, kTblLookAttributes);
    // TblLook has the bits of the hexadecimal word itself: "04A0" is 0x400 + 0x80 + 0x20, hence
    // kNoVBand, kFirstColumn and kFirstRow.
    return Flags<TblLook>::FromWord(static_cast<std::uint16_t>(ParseHexDigits(*val, kTblLookDigits).value_or(0)));
}

} // namespace zk
