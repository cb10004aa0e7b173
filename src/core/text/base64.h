// Base64 as RFC 4648 has it: padded, without line breaks.
#pragma once

#include "platform/bytes.h"

#include <string>
#include <string_view>

namespace zk {

std::u16string Base64EncodeText(ByteSpan bytes);

/// Characters outside the alphabet are skipped; "=" ends the text.
ByteBlock Base64DecodeText(std::u16string_view text);

/// Whether an XML reader takes the text as base64Binary, which allows white space between the characters but insists on
/// the padding, and on zeros in the bits that the padding leaves over.
bool IsBase64Binary(std::u16string_view text);

} // namespace zk
