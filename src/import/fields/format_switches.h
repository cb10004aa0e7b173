// The names that the switch \* takes, in their canonical and their localized spellings.
#pragma once

#include "core/stream/format_records.h"

#include <optional>
#include <string_view>

namespace zk {

/// The canonical spelling of a format's name; an unknown name stays as it is.
std::u16string_view NormalizeFormatSwitch(std::u16string_view name);

/// The last number format that the arguments name, as the host can show it.
std::optional<HostListKind> ScanFormatSwitch(std::u16string_view arguments);

} // namespace zk
