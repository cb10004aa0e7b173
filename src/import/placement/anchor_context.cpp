#include "import/placement/anchor_context.h"

#include "core/stream/host_block.h"
#include "drawing/model/shape.h"

#include <algorithm>

namespace zk {
namespace {

template <class Stretch>
auto FirstReaching(const std::vector<Stretch>& stretches, std::uint32_t position)
{
    return std::ranges::partition_point(stretches, [=](const Stretch& stretch) { return stretch.last < position; });
}

std::int64_t NotNegative(std::int16_t length)
{
    return std::max<std::int64_t>(length, 0);
}

/// A nested table follows the one around it, and its cells are measured from that one's cell.
void FindCell(const HostBlock& block, AnchorContext& context)
{
    const std::uint32_t position = context.paragraphStart;
    std::int64_t x = 0;
    for (const HostTableRecord& table : block.tables) {
        if (table.cells.empty() || table.cells.back().last < position)
            continue;
        if (table.cells.front().first > position)
            break;
        const HostTableCell& cell = *FirstReaching(table.cells, position);
        const HostCellFormat& format = block.FormatOf(cell);
        x += cell.x;
        context.left = x + format.Padding(BoxSide::kLeft);
        context.right = std::max(context.left, x + cell.width - format.Padding(BoxSide::kRight));
        context.cell = {.width = cell.width,
                        .borders = NotNegative(format.borderWidths.left) + NotNegative(format.borderWidths.right),
                        .leftInset = NotNegative(format.insets.left),
                        .topInset = NotNegative(format.insets.top),
                        .rightInset = NotNegative(format.insets.right),
                        .inFirstParagraph = cell.first == position};
    }
}

} // namespace

AnchorContext FindAnchorContext(const HostBlock& block, const CFIShape& shape, std::int32_t textWidth)
{
    const std::uint32_t position = shape.place.objectNumber;
    AnchorContext context;
    context.paragraphStart = position;
    context.right = textWidth;
    if (const auto paragraph = FirstReaching(block.paragraphs, position); paragraph != block.paragraphs.end()) {
        const HostParagraphFormat& format = block.FormatOf(*paragraph);
        context.paragraphStart = paragraph->first;
        context.atParagraphStart = paragraph->first == position;
        context.rightToLeft = format.flags.Has(HostParagraphFlag::kRightToLeft);
        context.leftIndent = format.leftIndent;
        context.rightIndent = format.rightIndent;
        context.firstLineIndent = format.firstLineIndent;
    }
    if (shape.flags.Has(ShapeFlag::kInTable))
        FindCell(block, context);
    return context;
}

} // namespace zk
