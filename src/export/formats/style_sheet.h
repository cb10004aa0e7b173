// The host's styles, each with the id by which the package refers to it and the style that it is based on.
#pragma once

#include "core/stream/doc_data.h"
#include "export/formats/run_format.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zk::exp {

struct StyleEntry {
    HostStyleRecord record;
    std::u16string name;
    std::u16string id;                ///< Unique, and never empty.
    const StyleEntry* base = nullptr; ///< Of the same kind; following the bases always comes to an end.
    RunFormat runFormat;              ///< Set when the styles part is written.
    RunSwitches ownSwitches;          ///< Of a character style: what its own `w:rPr` says.
    RunSwitches switches;             ///< Of a character style: what it does together with its bases.

    bool IsParagraphStyle() const { return record.kind == HostStyleKind::kParagraph; }
};

class StyleSheet {
public:
    /// Raises ErrInternal for a style that is neither a paragraph nor a character style.
    explicit StyleSheet(const std::optional<CDocData>& docData);
    StyleSheet(const StyleSheet&) = delete;
    StyleSheet& operator=(const StyleSheet&) = delete;

    std::span<const StyleEntry> Entries() const { return entries_; }

    void SetRunFormat(const StyleEntry& style, const RunFormat& format) { entries_[IndexOf(style)].runFormat = format; }

    /// The style with this 1-based number; for any other number the first, which is the default. Null without styles.
    const StyleEntry* Find(std::int64_t number) const;

private:
    std::size_t IndexOf(const StyleEntry& style) const { return static_cast<std::size_t>(&style - entries_.data()); }
    void BuildStyleEntries(const CDocData& docData);
    void AssignIds();
    void AssignBases();
    void BreakBaseCycles();
    void AssignSwitches();
    void AssignSwitches(StyleEntry& style);

    std::vector<StyleEntry> entries_;
};

} // namespace zk::exp
