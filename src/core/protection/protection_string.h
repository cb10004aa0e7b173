// The protection string: the one text in which the host keeps a document's protection.
#pragma once

#include "core/protection/protection_settings.h"

#include <optional>
#include <string>
#include <string_view>

namespace zk {

/// The completed settings; the defaults for an empty text, and nothing for one that lacks a marker.
std::optional<ProtectionSettings> ParseProtectionString(std::u16string_view text);

std::u16string WriteProtectionString(const ProtectionSettings& settings);

/// What `EncryptPassword` answers: the string of a new protection.
std::optional<std::u16string> ProtectionStringFromPassword(std::u16string_view password);

/// What `VerifyPassword` answers. When either text is empty, both must be.
bool PasswordOpensProtectionString(std::u16string_view password, std::u16string_view protection);

} // namespace zk
