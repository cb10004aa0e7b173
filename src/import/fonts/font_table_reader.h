// Reads the font table part.
#pragma once

namespace zk {

class FontList;
class PackageReader;
class SaxCore;

/// Appends the part's fonts to the list, if there is such a part, and then adds the default font.
void LoadFontTable(PackageReader& package, SaxCore& sax, FontList& fonts);

} // namespace zk
