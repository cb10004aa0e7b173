// Reads tables in the content pass. The cells' paragraphs go to the story as any others do; a table only notes where
// they lie.
#pragma once

#include "core/budget.h"
#include "import/state/table_outline.h"
#include "import/story/range_permissions.h"
#include "import/tables/table_properties.h"
#include "import/tables/table_property_reader.h"
#include "import/tables/table_tree.h"

#include <deque>
#include <optional>
#include <vector>

namespace zk {

class ContentDispatch;
class HostFormatMaker;
class StyleApplier;
class Theme;
struct CurrentFormats;
struct DocumentSettings;

class TableReader final : private ColumnPermissionSink {
public:
    /// Plugs itself into the builder, which must exist already.
    TableReader(SaxCore& sax, StoryState& story, const TableOutlines& outlines, const DocumentSettings& settings,
                const Theme& theme, const StyleSheet& styles, StyleApplier& styleApplier, CurrentFormats& formats,
                const HostFormatMaker& maker, StoryBuilder& builder, ContentDispatch& content, Budget& budget);

    // Start handlers. A table or a row without cells leaves nothing. Tables nested too deeply raise ErrBadDocument.
    void OnTableStart();
    void OnRowStart();
    void OnCellStart();

    // For the paragraphs in a table.

    /// Makes the formats that the current cell began with the current ones; false when its table has no style.
    bool RestoreCellFormats();

    ElementOrdinal LastParagraphOrdinalOfCell() const;

private:
    struct ColumnPermission {
        PermissionHandle permission = 0;
        std::uint32_t column = 0;
        bool spansRows = false; ///< It goes on to the later rows until it ends, when this table is the innermost.
    };

    /// What a table needs only until its end tag.
    struct OpenTable {
        OpenTable(CTbl& target, const TableOutline& shape, std::size_t last)
            : table(target), outline(shape), lastRow(last)
        {
        }

        CTbl& table;
        const TableOutline& outline;
        const std::size_t lastRow; ///< The last one with cells, counted from 1.

        // The start tags so far.
        std::size_t rowCount = 0;
        std::size_t cellCount = 0;
        bool inRow = false;
        bool inCell = false;

        TableFormatting formatting;
        ParagraphFormat cellParagraph;
        CharFormat cellRun;

        /// By which an outermost table reaches out to the left, so that the text of its first cell is at the indent.
        std::optional<std::int32_t> leadingMargin;

        std::vector<ColumnPermission> permissions; ///< They wait for the end of the row, or of each row.
    };

    void OnTableChild();
    void OnGridChild();
    void OnTableEnd();
    void OnRowChild();
    void OnRowEnd();
    void OnCellChild();
    void OnCellEnd();

    void BeginTable(const TableOutline& outline, std::size_t lastRow);
    void FinishRow(OpenTable& open);
    void FinishCellFormat(TableCell& cell, OpenTable& open);
    void UseDefaultFormats();
    void BeginCellFormats(OpenTable& open);
    std::int32_t LeadingMargin(const CellProperties& cell, const HostCellFormat& format) const;
    static void PlaceRow(TableRow& row, const OpenTable& open);

    bool AwaitColumn(PermissionHandle permission, std::uint32_t column) override;
    void ResolveColumnPermissions(OpenTable& open);

    SaxCore& sax_;
    StoryState& story_;
    const TableOutlines& outlines_;
    const DocumentSettings& settings_;
    const Theme& theme_;
    const StyleSheet& styles_;
    StyleApplier& styleApplier_;
    CurrentFormats& formats_;
    const HostFormatMaker& maker_;
    StoryBuilder& builder_;
    ContentDispatch& content_;
    Budget& budget_;

    TablePropertyReader properties_{sax_, styles_};
    TableTree tree_;
    std::deque<OpenTable> open_; ///< The innermost last.
    std::uint64_t permissionLooks_ = 0;
};

} // namespace zk
