// Turns a SYMBOL field into the character that it names.
#pragma once

#include <string_view>

namespace zk {

class FontList;
class FontSelector;

void ImportSymbolField(std::u16string_view arguments, FontList& fontList, FontSelector& fonts);

} // namespace zk
