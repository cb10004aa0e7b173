// The sections of the main text: their page set-up, and the header and footer stories that they show.
#pragma once

#include "core/stream/format_records.h"
#include "core/stream/host_objects.h"
#include "core/stream/section_records.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zk {

class TBlock;

constexpr bool IsFirstPageSlot(HeaderFooterSlot slot)
{
    return slot == HeaderFooterSlot::kFirstHeader || slot == HeaderFooterSlot::kFirstFooter;
}

/// One header or footer position of a section. It shows its own story, the previous section's, or a numbered section's.
struct SectionStory {
    std::u16string partName;       ///< The part that the document names for it; empty for none.
    std::shared_ptr<TBlock> block; ///< Its own story.
    bool linkedToPrevious = false;
    std::uint32_t reference = 0; ///< The 1-based number of the section whose story it shows; 0 for none.

    std::vector<PageObject> objects; ///< The host records of its floating objects.

    bool InUse() const { return block || linkedToPrevious || reference != 0; }
};

struct SectionColumn {
    std::int32_t width = 0;
    std::int32_t spacing = 0; ///< To the next column.
};

struct PageBorderSide {
    std::int32_t lineWidth = 0;
    std::int32_t distance = 0;
    std::optional<std::uint32_t> color; ///< Automatic when absent.
};

enum class PageBorderDisplay { kAllPages, kFirstPage, kNotFirstPage };

struct PageBorders {
    std::array<PageBorderSide, 4> sides; ///< Left, top, right, bottom.
    PageBorderDisplay display = PageBorderDisplay::kAllPages;
    bool measuredFromText = true;
};

/// All lengths are twips.
struct SectionRecord {
    static constexpr std::int32_t kMaxColumns = 45;
    static constexpr std::int32_t kDefaultDistance = 720;

    std::uint32_t number = 1; ///< 1-based.
    bool startsOnNewPage = true;
    bool landscape = false;
    bool titlePage = false;

    std::int32_t pageWidth = 12240;
    std::int32_t pageHeight = 15840;
    std::int32_t leftMargin = 1440;
    std::int32_t topMargin = 1440;
    std::int32_t rightMargin = 1440;
    std::int32_t bottomMargin = 1440;
    std::int32_t headerDistance = kDefaultDistance;
    std::int32_t footerDistance = kDefaultDistance;

    std::int32_t columnCount = 1;
    std::int32_t columnSpacing = 720; ///< Between columns of equal width.
    bool equalColumns = true;
    bool columnSeparator = false;
    std::vector<SectionColumn> columns; ///< `columnCount` of them when the widths are not equal.

    HostListKind pageNumberFormat = HostListKind::kDecimal;
    std::int32_t firstPageNumber = 1;
    bool restartsPageNumbers = false;

    PageBorders pageBorders;

    std::uint32_t endingParagraph = 0; ///< The element ordinal of the paragraph that ends the section.
    bool endingParagraphHasContent = false;

    PerSlot<SectionStory> stories;

    SectionStory& Story(HeaderFooterSlot slot) { return stories[slot]; }
    const SectionStory& Story(HeaderFooterSlot slot) const { return stories[slot]; }

    /// The page's width between its margins.
    std::int32_t TextWidth() const;

    /// The width of each column; 0 when they differ.
    std::int32_t ColumnWidth() const;

    /// Gives up margins and distances that do not fit on the page, and a list of columns without any.
    void Normalize();
};

/// The sections in document order, one of which is current. There is at least one after the structure pass.
class SectionList {
public:
    /// Appends a section, which goes on with its predecessor's first page number, and makes it current.
    /// Raises ErrInternal for one more than a stream can count.
    SectionRecord& BeginSection();

    bool Empty() const { return records_.empty(); }
    std::size_t Count() const { return records_.size(); }
    SectionRecord& operator[](std::size_t index) { return records_[index]; }
    const SectionRecord& operator[](std::size_t index) const { return records_[index]; }
    auto begin() { return records_.begin(); }
    auto end() { return records_.end(); }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

    std::size_t CurrentIndex() const { return current_; }
    SectionRecord& Current() { return records_[current_]; }
    const SectionRecord& Current() const { return records_[current_]; }
    bool CurrentIsLast() const { return current_ + 1 >= records_.size(); }

    /// Raises ErrInternal when there is no such section.
    void MakeCurrent(std::size_t index);

private:
    std::vector<SectionRecord> records_;
    std::size_t current_ = 0;
};

} // namespace zk
