// Writes text so that an XML reader gets the same text back.
#pragma once

#include <string>
#include <string_view>

namespace zk {

/// In an attribute, quotes, tabs and line feeds need a reference too.
enum class XmlPlace { kText, kAttribute };

/// Appends the text with references for markup, and without the characters that XML forbids: controls, U+FFFE, U+FFFF
/// and surrogates that lack their partner.
void AppendEscaped(std::u16string& out, std::u16string_view text, XmlPlace place);
void AppendEscaped(std::string& utf8, std::u16string_view text, XmlPlace place);

/// The text that a reader gets back from AppendEscaped: what XML forbids is left out.
std::u16string CarriedText(std::u16string_view text);

/// Whether the text is ASCII and can stand in any place as it is.
bool IsPlainAscii(std::string_view text);

} // namespace zk
