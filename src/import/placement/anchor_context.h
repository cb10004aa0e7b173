// The paragraph and the table cell in which a drawing object is anchored. Lengths are twips.
#pragma once

#include <cstdint>
#include <optional>

namespace zk {

struct CFIShape;
struct HostBlock;

struct AnchorCell {
    std::int64_t width = 0;
    std::int64_t borders = 0; ///< The left and the right one together.
    std::int64_t leftInset = 0;
    std::int64_t topInset = 0;
    std::int64_t rightInset = 0;
    bool inFirstParagraph = false;
};

struct AnchorContext {
    std::uint32_t paragraphStart = 0;
    bool atParagraphStart = false;
    bool rightToLeft = false;
    std::int64_t leftIndent = 0;
    std::int64_t rightIndent = 0;
    std::int64_t firstLineIndent = 0;

    /// The ends of the room that the paragraph has, counted from the page's left margin.
    std::int64_t left = 0;
    std::int64_t right = 0;

    std::optional<AnchorCell> cell; ///< The innermost one.
};

AnchorContext FindAnchorContext(const HostBlock& block, const CFIShape& shape, std::int32_t textWidth);

} // namespace zk
