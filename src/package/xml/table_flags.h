// Reads the two table elements that hold a set of flags either packed in `val` or as one attribute each.
#pragma once

#include "core/stored.h"
#include "package/xml/xml_document.h"

#include <cstdint>

namespace zk {

/// The regions of a table whose conditional formats apply to a row, a cell or a paragraph.
enum class CnfStyle : std::uint16_t {
    kLastRowFirstColumn = 0x1,
    kLastRowLastColumn = 0x2,
    kFirstRowFirstColumn = 0x4,
    kFirstRowLastColumn = 0x8,
    kEvenHBand = 0x10,
    kOddHBand = 0x20,
    kEvenVBand = 0x40,
    kOddVBand = 0x80,
    kLastColumn = 0x100,
    kFirstColumn = 0x200,
    kLastRow = 0x400,
    kFirstRow = 0x800,
};

/// Which conditional formats of its style a table uses.
enum class TblLook : std::uint16_t {
    kFirstRow = 0x20,
    kLastRow = 0x40,
    kFirstColumn = 0x80,
    kLastColumn = 0x100,
    kNoHBand = 0x200,
    kNoVBand = 0x400,
};

Flags<CnfStyle> ReadCnfStyleFlags(XmlElement cnfStyle);
Flags<TblLook> ReadTblLookFlags(XmlElement tblLook);

} // namespace zk
