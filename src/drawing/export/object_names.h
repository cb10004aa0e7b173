// The names of an export's objects and of the shapes inside them. No two are equal, so their ids serve as drawing ids.
#pragma once

#include "core/names/reserved_names.h"
#include "core/stream/string_list.h"

namespace zk::exp {

class ObjectNames {
public:
    /// A new id. A name that is empty or taken gets a prefix, which an import takes off again.
    std::uint32_t Add(std::u16string_view name)
    {
        return MakeUniqueIdName(name.substr(0, kMaxLength), names_, counter_);
    }

    /// The view lasts until the next name is added.
    std::u16string_view NameOf(std::uint32_t id) const { return names_.GetAt(id); }

private:
    /// Any number of objects may refer to one string, and each gets a copy of its own.
    static constexpr std::size_t kMaxLength = 1024;

    StringList names_;
    std::uint32_t counter_ = 0;
};

} // namespace zk::exp
