// Lays the document's defaults and styles over the current formats.
#pragma once

#include "import/formats/format_property_list.h"

#include <string_view>

namespace zk {

class StyleSheet;
struct CurrentFormats;
struct StoryState;
struct StyleRecord;
struct TableStylePart;

class StyleApplier {
public:
    StyleApplier(StoryState& story, const StyleSheet& styles, CurrentFormats& formats)
        : story_(story), styles_(styles), formats_(formats)
    {
    }

    /// Gives a paragraph the formats it starts from; call it after its state is reset. In a table, whose style lies
    /// below the paragraph's, `cellFormatsRestored` says that the current formats are those that its cell began with.
    void BeginParagraphFormats(bool cellFormatsRestored);

    /// For w:pStyle.
    void OnParagraphStyle(std::u16string_view id);

    /// Applies the default style to a paragraph that has got none so far.
    void ApplyDefaultParagraphStyle();

    /// For w:rStyle.
    void ApplyRunStyle(std::u16string_view id, CharFormat& format) const;

    /// Makes the style's formats the current ones. False, and nothing changes, unless it is a paragraph or table style.
    bool CopyStyleFormats(StyleIndex index);

    /// Makes the current formats those of a table style, with what it says about the whole table.
    void CopyTableStyleFormats(const StyleRecord& style);

    /// Adds what a table style says about the regions in which a cell lies.
    void ApplyTableStyleConditionalFormats(const StyleRecord& style, Flags<CnfStyle> regions);

private:
    void UseDocumentDefaults();
    void SetStyle(StyleIndex index);
    void ApplyStyleLists(StyleIndex index, RunApplyMode mode);
    void ApplyTableStylePart(const TableStylePart& part);

    StoryState& story_;
    const StyleSheet& styles_;
    CurrentFormats& formats_;
};

} // namespace zk
