// The system's table of locale names ("de-CH") and Windows locale ids.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zk::platform {

/// 0 for a name that the system does not know.
std::uint32_t LcidFromLocaleName(std::u16string_view name);

/// Empty for a language that the system does not know.
std::u16string LocaleNameOfLanguage(std::uint16_t language);

} // namespace zk::platform
