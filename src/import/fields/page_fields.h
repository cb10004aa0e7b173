// Makes the page numbers and page counts that the host generates by itself, which it does in headers and footers only.
#pragma once

#include "core/stream/block_records.h"
#include "core/stream/format_records.h"

#include <cstdint>
#include <string_view>

namespace zk {

class BookmarkReader;
class ContentControlImport;
class HostFields;
class HostFormatMaker;
class SectionList;
class StoryBuilder;
struct StoryState;

class PageFields {
public:
    PageFields(StoryState& story, const SectionList& sections, StoryBuilder& builder, HostFields& hostFields,
               BookmarkReader& bookmarks, HostFormatMaker& formatMaker, ContentControlImport& controls)
        : story_(story), sections_(sections), builder_(builder), hostFields_(hostFields), bookmarks_(bookmarks),
          formatMaker_(formatMaker), controls_(controls)
    {
    }

    // PAGE and NUMPAGES. False when no host field can stand here.
    bool AddPageNumberField(std::u16string_view arguments);
    bool AddPageCountField(std::u16string_view arguments);

    /// For w:pgNum, which is decimal and counts from 1.
    void AddPlainPageNumber();

private:
    bool MakeRoom();
    void AddMarker(FieldKind kind, HostListKind style, std::int32_t firstNumber);

    StoryState& story_;
    const SectionList& sections_;
    StoryBuilder& builder_;
    HostFields& hostFields_;
    BookmarkReader& bookmarks_;
    HostFormatMaker& formatMaker_;
    ContentControlImport& controls_;
};

} // namespace zk
