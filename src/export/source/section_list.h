// The sections of the main text in their order, each with its page and the headers and footers that it must name.
#pragma once

#include "export/source/header_footer_pool.h"
#include "export/source/host_document.h"

#include <compare>
#include <cstdint>
#include <span>
#include <vector>

namespace zk::exp {

/// A position in the main text.
struct TextPlace {
    std::size_t block = 0;      ///< 0-based.
    std::uint32_t position = 1; ///< 1-based, in that block.

    auto operator<=>(const TextPlace&) const = default;
};

struct SectionRecord {
    const HostSection* host = nullptr;
    TextPlace start;

    /// Null where the section has none, or shows the one that it inherits.
    PerSlot<const HeaderFooter*> slots;

    PageLayout page;
    std::int32_t headerDistance = 0;
    std::int32_t footerDistance = 0;
    bool titlePage = false;
    bool restartsPageNumbers = false;
    std::uint16_t firstPageNumber = 1;
};

class SectionList {
public:
    /// Raises ErrBadDocument for section spans that do not fit the section table, and ErrBadInput for a header or
    /// footer that is linked to no section.
    explicit SectionList(const HostDocument& document);
    SectionList(const SectionList&) = delete;
    SectionList& operator=(const SectionList&) = delete;

    /// At least one.
    std::span<const SectionRecord> Records() const { return records_; }

    bool HasEvenAndOddHeaders() const { return evenAndOddHeaders_; }

    /// Their stored size, counted once for each section that is written with them.
    std::uint64_t SizeOfHeadersFooters() const;

private:
    void ReadSpans(const HostDocument& document);
    void AddRecord(const HostDocument& document, const HostSection& host, TextPlace start);
    void StopInheritance();
    void FillFromDefault(std::size_t index, std::size_t next, HeaderFooterSlot slot, HeaderFooterSlot even,
                         HeaderFooterSlot first);
    void ClearInheritedSlots();
    void FindFirstPageNumbers();

    HostSection plainSection_; ///< For a stream without sections.
    HeaderFooterPool stories_;
    std::vector<SectionRecord> records_;
    bool evenAndOddHeaders_ = false;
};

} // namespace zk::exp
