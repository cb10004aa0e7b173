// A list of distinct format records, to which others refer by 1-based index.
#pragma once

#include "core/byte_writer.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zk {

/// Records are equal when their bytes are.
template <StoredRecord T>
bool SameBytes(const T& a, const T& b)
{
    return std::memcmp(BytesOf(a).data(), BytesOf(b).data(), sizeof(T)) == 0;
}

template <StoredRecord Format>
class FormatTable {
public:
    /// 0 when the table holds no equal record.
    std::uint32_t Find(const Format& format) const
    {
        const auto found = indexes_.find(format);
        return found == indexes_.end() ? 0 : found->second;
    }

    std::uint32_t FindOrAdd(const Format& format)
    {
        // Neighbours mostly share their format, and comparing is cheaper than hashing.
        if (lastFound_ != 0 && SameBytes(formats_[lastFound_ - 1], format))
            return lastFound_;
        const std::uint32_t index = Find(format);
        return lastFound_ = index != 0 ? index : Append(format);
    }

    /// From now on this record is the one that is found, should the table hold an equal one.
    std::uint32_t Append(const Format& format)
    {
        formats_.push_back(format);
        indexes_.insert_or_assign(format, Count());
        return lastFound_ = Count();
    }

    /// Raises ErrInternal for an index that the table does not hold.
    const Format& At(std::uint32_t index) const
    {
        Require(index >= 1 && index <= Count(), ErrInternal);
        return formats_[index - 1];
    }

    std::uint32_t Count() const { return static_cast<std::uint32_t>(formats_.size()); }
    bool Empty() const { return formats_.empty(); }
    const std::vector<Format>& Records() const { return formats_; }

private:
    struct Hash {
        std::size_t operator()(const Format& format) const
        {
            return std::hash<std::string_view>()({reinterpret_cast<const char*>(&format), sizeof(Format)});
        }
    };
    struct Equal {
        bool operator()(const Format& a, const Format& b) const { return SameBytes(a, b); }
    };

    std::vector<Format> formats_;
    std::unordered_map<Format, std::uint32_t, Hash, Equal> indexes_;
    std::uint32_t lastFound_ = 0;
};

} // namespace zk
