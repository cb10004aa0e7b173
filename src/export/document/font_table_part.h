// Writes /word/fontTable.xml.
#pragma once

namespace zk::exp {

class FontList;
class PackageParts;

void WriteFontTable(PackageParts& parts, const FontList& fonts);

} // namespace zk::exp
