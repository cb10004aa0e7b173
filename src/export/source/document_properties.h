// The title, information and custom properties that go into the package's property parts.
#pragma once

#include "core/values/custom_properties.h"
#include "core/values/date_time.h"
#include "qz/filter.h"

#include <optional>
#include <string>
#include <vector>

namespace zk::exp {

/// A text that is absent is not written; only the title can be there and empty.
struct DocumentProperties {
    using Text = std::optional<std::u16string>;

    Text title;
    Text subject;
    Text keywords;
    Text creator;
    Text application;
    Text hyperlinkBase;
    std::optional<W3cDateTime> created;
    std::optional<W3cDateTime> modified;
    std::vector<CustomProperty> custom;
};

/// Reads the handles that the exchange flags announce.
DocumentProperties ReadHostProperties(const HostSettings& settings);

} // namespace zk::exp
