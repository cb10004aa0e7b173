// Where in the document a drawing object is anchored.
#pragma once

#include "core/stream/section_records.h"

#include <cstddef>
#include <cstdint>

namespace zk {

enum class StoryKind : std::uint8_t {
    kMainText,
    kHeaderFooter,
    kMainTextBox,
    kHeaderFooterTextBox,
};

struct StoryPlace {
    StoryKind story = StoryKind::kMainText;
    HeaderFooterSlot slot{};        ///< Only for the stories of headers and footers.
    std::size_t sectionIndex = 0;   ///< 0-based.
    std::uint32_t objectNumber = 0; ///< The 1-based position of the anchor in the story's text.
};

} // namespace zk
