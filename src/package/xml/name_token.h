// An XML name as one small number, so that readers can switch on it. The constants are in names.h.
#pragma once

#include "package/xml/local_names.h"
#include "package/xml/namespaces.h"

#include <cstdint>
#include <string_view>

namespace zk {

/// The part of an element's or attribute's name that follows the prefix.
enum class LocalName : std::uint16_t {
#define ZK_NAME(name) name,
#define ZK_KEYWORD(name) name##_,
    ZK_LOCAL_NAMES(ZK_NAME, ZK_KEYWORD)
#undef ZK_NAME
#undef ZK_KEYWORD
        kUnknown
};

/// Attribute names without a prefix: `SetAttribute(attr::cx, width)`, `FindAttribute(attr::val)`.
namespace attr {
using enum LocalName;
}

/// kUnknown when the name is not in the list.
LocalName FindLocalName(std::u16string_view text);

/// Empty for kUnknown.
std::string_view LocalNameText(LocalName name);

/// A namespace and a local name. It converts to its number for `switch` and `==`.
class NameToken {
public:
    /// No name at all.
    constexpr NameToken() = default;
    constexpr NameToken(NamespaceId space, LocalName local) : local_(local), space_(space) {}

    /// The name in no namespace.
    constexpr NameToken(LocalName local) : local_(local) {}

    constexpr NamespaceId Namespace() const { return space_; }
    constexpr LocalName Local() const { return local_; }

    /// The same name in the transitional vocabulary, which is the one that the constants are in.
    constexpr NameToken Transitional() const { return {ToTransitional(space_), local_}; }

    /// The same local name in another namespace.
    constexpr NameToken In(NamespaceId space) const { return {space, local_}; }

    constexpr operator std::uint32_t() const
    {
        return static_cast<std::uint32_t>(space_) << 16 | static_cast<std::uint32_t>(local_);
    }

private:
    LocalName local_ = LocalName::kUnknown;
    NamespaceId space_ = NamespaceId::kNone;
};

} // namespace zk
