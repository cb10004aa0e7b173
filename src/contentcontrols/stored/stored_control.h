// A content control as the data of a host field: its type's keyword, a zero, its XML, and two zeros.
#pragma once

#include "core/fields/field_types.h"

#include <optional>
#include <string>
#include <string_view>

namespace zk {

struct StoredControl {
    FieldType type = FieldType::kSdtRun;
    std::u16string_view xml; ///< The w:sdt without its content.
};

std::u16string MakeControlData(const StoredControl& control);

/// Nothing for the data of any other field, and when the XML is missing or not terminated.
std::optional<StoredControl> ParseControlData(std::u16string_view data);

} // namespace zk
