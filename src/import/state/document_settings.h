// What the settings part and the writer's version say about how the rest of the document is to be read.
#pragma once

#include <array>
#include <cstdint>

namespace zk {

using WriterVersion = std::array<std::uint32_t, 4>;

struct DocumentSettings {
    static constexpr std::int32_t kDefaultTabInterval = 720;

    /// The version of this filter that wrote the document; all zero when unknown or malformed.
    WriterVersion writerVersion{};
    bool writtenByThisFilter = false;

    /// Twips between default tab stops, which stand at its multiples; 0 gives none.
    std::int32_t defaultTabInterval = kDefaultTabInterval;

    bool evenAndOddHeaders = false;
    bool htmlParagraphAutoSpacing = true; ///< Cleared by w:doNotUseHTMLParagraphAutoSpacing.
    bool hangingIndentIsTabStop = true;   ///< Cleared by w:noTabHangInd.
    bool bordersSurroundHeader = true;
    bool bordersSurroundFooter = true;

    /// One release of this filter wrote table grids that are read by a rule of their own.
    bool HasLegacyTableGrids() const { return writerVersion == WriterVersion{14, 0, 100, 500}; }
};

} // namespace zk
