// Follows the main text through its sections and writes the `w:sectPr` of each.
#pragma once

#include "export/source/section_list.h"
#include "package/xml/dom_tree.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zk::exp {

class SectionWriter {
public:
    explicit SectionWriter(const SectionList& sections) : records_(sections.Records()), relationships_(records_.size())
    {
    }

    /// Notes the part of a header or footer, for its section to refer to.
    void SetRelationship(std::size_t section, HeaderFooterSlot slot, std::uint32_t number)
    {
        relationships_[section][slot] = number;
    }

    const SectionRecord& Current() const { return records_[current_]; }

    /// Whether a later section has begun by that place.
    bool EndsBefore(TextPlace place) const
    {
        return current_ + 1 < records_.size() && records_[current_ + 1].start <= place;
    }

    /// Appends the current section's `w:sectPr` and goes on to the section at `next`. Those in between lay inside a
    /// table, where no section can end.
    void WriteSectionProperties(CQevDomNode parent, TextPlace next);

private:
    void WriteReferences(CQevDomNode sectPr) const;

    std::span<const SectionRecord> records_;
    std::vector<PerSlot<std::uint32_t>> relationships_; ///< 0 for none.
    std::size_t current_ = 0;
};

/// Behind all text.
inline constexpr TextPlace kEndOfText{SIZE_MAX};

} // namespace zk::exp
