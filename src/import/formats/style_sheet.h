// The document's styles and default formats.
#pragma once

#include "import/formats/format_property_list.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zk {

enum class StyleType : std::uint8_t { kCharacter, kNumbering, kParagraph, kTable, kUnknown };

/// The regions of a table in the order in which their formats are laid over each other, those of the text as those of
/// the table, its rows and its cells, so that one region wins for both.
inline constexpr std::array kTableRegions{CnfStyle::kOddHBand,
                                          CnfStyle::kEvenHBand,
                                          CnfStyle::kOddVBand,
                                          CnfStyle::kEvenVBand,
                                          CnfStyle::kFirstColumn,
                                          CnfStyle::kLastColumn,
                                          CnfStyle::kFirstRow,
                                          CnfStyle::kLastRow,
                                          CnfStyle::kFirstRowFirstColumn,
                                          CnfStyle::kFirstRowLastColumn,
                                          CnfStyle::kLastRowFirstColumn,
                                          CnfStyle::kLastRowLastColumn};

/// Stands for the whole table where a region is expected. It is never among the flags of a row or a cell.
inline constexpr auto kWholeTable = static_cast<CnfStyle>(0x1000);

struct TableStyleLists {
    TablePropertyList table;
    RowPropertyList row;
    CellPropertyList cell;
};

/// What a table style says about one region.
struct TableStylePart : TableStyleLists {
    ParagraphPropertyList paragraph;
    RunPropertyList run;
};

struct StyleRecord {
    /// Null when the style says nothing about that region.
    const TableStylePart* FindPart(CnfStyle region) const;

    /// Calls `visit(region, part)` for those of the regions that have a part, in the order of kTableRegions.
    template <class Visit>
    void ForEachPart(Flags<CnfStyle> regions, Visit visit) const
    {
        if (parts.empty())
            return;
        for (const CnfStyle region : kTableRegions) {
            if (const TableStylePart* part = regions.Has(region) ? FindPart(region) : nullptr)
                visit(region, *part);
        }
    }

    std::u16string id;
    std::u16string name;
    std::u16string baseId;
    std::u16string nextId;
    StyleType type = StyleType::kParagraph;
    std::optional<std::uint16_t> builtinNumber;
    StyleIndex base = kNoStyle;

    bool inHostSheet = false;
    std::uint16_t hostNumber = 0; ///< For a style that is not in the host's sheet, the default paragraph style's.

    /// The lists include what the style inherits; the formats are the document's defaults with the lists applied.
    ParagraphPropertyList paragraphList;
    RunPropertyList runList;
    ParagraphFormat paragraph;
    CharFormat run;

    /// Of a table style, and not inherited.
    TableStyleLists tableLists;
    std::map<CnfStyle, TableStylePart> parts;
};

class StyleSheet {
public:
    /// Appends a style with the initial formats. It stays in place while others are added; its id must not change.
    /// Raises ErrInternal when there are more styles than the host can number.
    StyleRecord& Add(std::u16string_view id);

    /// Forgets the styles. The default formats stay.
    void ResetStyles();

    StyleIndex Count() const { return static_cast<StyleIndex>(styles_.size()); }
    StyleRecord& operator[](StyleIndex index) { return styles_[index - 1]; }
    const StyleRecord& operator[](StyleIndex index) const { return styles_[index - 1]; }
    auto begin() { return styles_.begin(); }
    auto end() { return styles_.end(); }

    /// The first style with exactly that id; kNoStyle when there is none.
    StyleIndex FindStyleById(std::u16string_view id) const;

    /// The host's number of the paragraph's style, else of the default one; 0 when there are no styles.
    std::uint16_t HostStyleNumber(const ParagraphFormat& paragraph) const;

    /// The host's number of the run's own style, else as above.
    std::uint16_t HostStyleNumber(const CharFormat& run, const ParagraphFormat& paragraph) const;

    ParagraphFormat defaultParagraph;
    CharFormat defaultRun;

    StyleIndex defaultParagraphStyle = kNoStyle;
    StyleIndex defaultCharacterStyle = kNoStyle;
    StyleIndex defaultParagraphFont = kNoStyle; ///< The built-in character style that stands for no style.
    StyleIndex defaultTableStyle = kNoStyle;    ///< For the tables that name none.

private:
    std::deque<StyleRecord> styles_;
    std::unordered_map<std::u16string_view, StyleIndex> ids_;
};

} // namespace zk
