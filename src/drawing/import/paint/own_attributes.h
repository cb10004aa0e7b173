// The attributes of a DrawingML element that stand in its own namespace, read by that vocabulary's conventions.
#pragma once

#include "core/values/on_off.h"
#include "package/xml/sax_core.h"

namespace zk {

/// Every operation gives nothing for an attribute that is absent.
class OwnAttributes {
public:
    explicit OwnAttributes(const SaxCore& sax) : element_(sax.Current()) {}

    std::optional<std::u16string_view> Text(LocalName name) const
    {
        return element_.FindAttribute(NameToken(element_.Name().Transitional().Namespace(), name));
    }

    /// Nothing, too, when the parser refuses it.
    template <class Value>
    std::optional<Value> Parsed(LocalName name, std::optional<Value> (*parse)(std::u16string_view)) const
    {
        const auto text = Text(name);
        return text ? parse(*text) : std::nullopt;
    }

    /// 0 when the parser refuses it.
    template <class Value>
    std::optional<Value> ParsedOrZero(LocalName name, std::optional<Value> (*parse)(std::u16string_view)) const
    {
        const auto text = Text(name);
        return text ? std::optional(parse(*text).value_or(0)) : std::nullopt;
    }

    /// Nothing, too, when the vocabulary lacks it.
    template <class Words>
    std::optional<typename Words::Value> Enum(LocalName name, const Words& vocabulary) const
    {
        const auto text = Text(name);
        return text ? vocabulary.Find(*text) : std::nullopt;
    }

    /// True unless it reads "0" or "false".
    std::optional<bool> Flag(LocalName name) const
    {
        const auto text = Text(name);
        return text ? std::optional(ParseOnOff(*text).value_or(true)) : std::nullopt;
    }

private:
    XmlElement element_;
};

} // namespace zk
