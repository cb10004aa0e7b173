// Counts the runs or paragraphs that refer to each record of a format table.
#pragma once

#include "core/stream/format_table.h"

#include <cstdint>
#include <vector>

namespace zk {

/// A format that loses its last user gives up its place in the table: when it is wanted again, it goes to the end.
/// The record itself stays where it was, so that no index changes; no block will take it.
class FormatUses {
public:
    void Retain(std::uint32_t index)
    {
        if (index >= counts_.size())
            counts_.resize(std::size_t{index} + 1);
        ++counts_[index];
    }

    void Release(std::uint32_t index) { --counts_[index]; }

    template <class Format>
    std::uint32_t FindOrAdd(FormatTable<Format>& table, const Format& format) const
    {
        const std::uint32_t index = table.FindOrAdd(format);
        const bool released = index < counts_.size() && counts_[index] == 0;
        return released ? table.Append(format) : index;
    }

private:
    std::vector<std::uint32_t> counts_; ///< By index, up to the highest that was ever used.
};

} // namespace zk
