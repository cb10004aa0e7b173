// What the host asked of this import, copied from its settings record when the call begins.
#pragma once

#include "core/exchange.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zk {

struct ImportOptions {
    std::uint16_t interfaceVersion = 0;
    ExchangeFlags exchange;

    /// The host's editor window, which measures text; null when the host names none or the handle is no window.
    void* editorWindow = nullptr;

    std::u16string documentLocation;
    std::u16string linkBase;
    std::u16string furtherLinkBase;

    /// The keywords of the fields that the host keeps, as it wrote them. Without a list a default set is kept.
    std::optional<std::vector<std::u16string>> fieldKeywords;

    /// Pixels per inch of the screen.
    std::int32_t dpiX = 96;
    std::int32_t dpiY = 96;
};

} // namespace zk
