// Turns the document's sections into the entries of the stream's section table.
#pragma once

#include "core/stream/host_section.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <vector>

namespace zk {

struct DocumentSettings;
struct SectionRecord;

/// A section that names no header or footer shows an earlier one's. Where the host would fall back on another slot
/// instead of showing nothing, the section gets an empty story.
class SectionTable {
public:
    explicit SectionTable(const DocumentSettings& settings);

    /// Sections come in order, with their objects placed.
    void Add(const SectionRecord& record);

    /// They point into this table.
    std::span<const HostSection> Sections() const { return sections_; }

private:
    /// Where the story that a slot would inherit stands. The numbers are those of sections.
    struct Source {
        std::uint32_t owner = 0;
        std::uint32_t lastUser = 0; ///< Of the unbroken line of sections that begins with the owner.
        bool isPlaceholder = false;
    };

    std::uint32_t Number() const { return static_cast<std::uint32_t>(sections_.size()); }

    void TakeStories(const SectionRecord& record);
    void Inherit(HeaderFooterSlot slot);
    void InheritFirstPage(HeaderFooterSlot slot);
    void CompleteSlots(bool titlePage, HeaderFooterSlot odd, HeaderFooterSlot even, HeaderFooterSlot first);
    void GivePlaceholder(HeaderFooterSlot slot);

    const DocumentSettings& settings_;
    const ByteBlock placeholder_;
    std::deque<ByteBlock> stories_;
    std::vector<HostSection> sections_;
    PerSlot<std::optional<Source>> sources_;
    PerSlot<bool> inUse_; ///< Of the section being added: it shows a story there, its own or not.
};

} // namespace zk
