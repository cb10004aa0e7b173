// The headers and footers of the host's section table, decoded when they are first asked for.
#pragma once

#include "core/stream/host_section.h"
#include "export/source/host_story.h"

#include <deque>
#include <optional>
#include <span>
#include <vector>

namespace zk::exp {

/// A header or footer, which any number of sections may show.
struct HeaderFooter {
    HostStory text;                      ///< One block.
    std::span<const PageObject> objects; ///< Those placed on the page.
    std::uint64_t storedSize = 0;
};

class HeaderFooterPool {
public:
    explicit HeaderFooterPool(std::span<const HostSection> sections);

    /// What the slot of a host section holds or is linked to; null for nothing, for links that go round, and for a
    /// link to no section.
    const HeaderFooter* Resolve(std::size_t section, HeaderFooterSlot slot);

    /// One empty paragraph, which keeps a section from inheriting.
    const HeaderFooter* EmptyMarker() const { return &emptyMarker_; }

    bool IsEmptySlot(const HeaderFooter* story) const { return !story || story == &emptyMarker_; }

private:
    const HeaderFooter* Decode(const HostSectionSlot& slot);

    std::span<const HostSection> sections_;
    std::vector<PerSlot<std::optional<const HeaderFooter*>>> resolved_;
    std::deque<HeaderFooter> stories_;
    HeaderFooter emptyMarker_;
};

} // namespace zk::exp
