// What a document says about itself, and what the host gets of it beside the stream.
#pragma once

#include "core/exchange.h"
#include "core/protection/protection_settings.h"
#include "core/values/custom_properties.h"

#include <qz/filter.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zk {

struct DocumentProtection {
    /// Present when the document has a w:documentProtection.
    std::optional<ProtectionSettings> settings;

    /// What the host's own extension of the settings part adds.
    std::uint32_t hostFlags = QZ_PROTECT_RIGHTS;
    bool switchedOff = false;
};

struct DocumentProperties {
    std::u16string title;
    DocumentInfoBlock info;
    std::u16string hyperlinkBase;
    std::vector<CustomProperty> custom;
    DocumentProtection protection;
};

} // namespace zk
