// The host formats of the cells of one tree of tables, and the changes that layout and merging make to them.
#pragma once

#include "core/stream/format_table.h"
#include "import/story/story.h"

#include <initializer_list>

namespace zk {

/// Cells share their formats, so a change gives the cell another one.
class CellFormats {
public:
    using Sides = std::initializer_list<BoxSide>;

    std::uint32_t Count() const { return formats_.Count(); }

    /// Valid until the next change.
    const HostCellFormat& Of(const StoryCell& cell) const { return formats_.At(cell.format); }

    void Set(StoryCell& cell, const HostCellFormat& format) { cell.format = formats_.FindOrAdd(format); }

    /// Copies the borders and the insets of these sides.
    void CopyCellSides(StoryCell& cell, const StoryCell& from, Sides sides) { Copy(cell, Of(from), sides); }

    /// Takes away the borders and the insets of these sides.
    void ClearCellSides(StoryCell& cell, Sides sides) { Copy(cell, {}, sides); }

private:
    void Copy(StoryCell& cell, const HostCellFormat& from, Sides sides)
    {
        HostCellFormat format = Of(cell);
        for (const BoxSide side : sides)
            format.CopySide(from, side);
        if (!SameBytes(format, Of(cell)))
            Set(cell, format);
    }

    FormatTable<HostCellFormat> formats_;
};

} // namespace zk
