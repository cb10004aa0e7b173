// Turns a SYMBOL field into the character that it names.
#pragma once

#include <string_view>

namespace zk {

class FontList;
class FontSelector;

/// Whether the field names a character. That character takes the place of the field's result, which repeats it.
bool ImportSymbolField(std::u16string_view arguments, FontList& fontList, FontSelector& fonts);

} // namespace zk
