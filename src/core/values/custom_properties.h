// A document's user-defined properties, and the list in which the host exchanges them.
#pragma once

#include "platform/bytes.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

struct CustomProperty {
    enum class Type { kBoolean, kDouble, kInt32, kString };

    std::u16string name;
    Type type = Type::kString;
    std::u16string value;

    void SetBool(bool on);
    bool IsTrue() const;

    /// Takes a text as a document writes it and resolves its escapes.
    void SetString(std::u16string_view escaped);

    bool operator==(const CustomProperty&) const = default;
};

/// The bytes of the host's list; none for no properties.
ByteBlock SerializeCustomProperties(std::span<const CustomProperty> properties);

/// Reads the host's list as far as it is well-formed. String values come escaped, ready for a document.
std::vector<CustomProperty> ParseCustomProperties(ByteSpan list);

} // namespace zk
