// The settings record of a host that asks the filter for all that it carries across a conversion.
#pragma once

#include <qz/filter.h>

#include <cstdint>

inline constexpr std::uint32_t kEverything = QZ_EXCHANGE_TITLE | QZ_EXCHANGE_HYPERLINKS | QZ_EXCHANGE_FIELDS |
                                             QZ_EXCHANGE_DOCUMENT_INFO | QZ_EXCHANGE_BOOKMARKS |
                                             QZ_EXCHANGE_CUSTOM_PROPERTIES | QZ_EXCHANGE_PROTECTION;

/// Until an import fills in the page, the stream's own holds.
inline HostSettings AskForEverything()
{
    return {.version = QZ_INTERFACE_VERSION,
            .leftMargin = -1,
            .topMargin = -1,
            .rightMargin = -1,
            .bottomMargin = -1,
            .pageColor = QZ_PAGE_COLOR_NONE,
            .exchangeFlags = kEverything};
}
