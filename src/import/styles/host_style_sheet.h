// Makes the host's style sheet: one record for each paragraph and character style.
#pragma once

#include "core/stream/format_records.h"

#include <vector>

namespace zk {

class FontSelector;
class HostFormatMaker;
class ListLabeler;
class StringList;
class StyleSheet;
struct CDocData;
struct CurrentFormats;
struct StoryState;
struct StyleRecord;

class HostStyleSheetBuilder {
public:
    /// `names` holds the strings to which list labels refer.
    HostStyleSheetBuilder(StoryState& story, StyleSheet& styles, CurrentFormats& formats, FontSelector& fonts,
                          HostFormatMaker& maker, ListLabeler& labeler, const StringList& names, CDocData& docData)
        : story_(story), styles_(styles), formats_(formats), fonts_(fonts), maker_(maker), labeler_(labeler),
          names_(names), docData_(docData)
    {
    }

    /// Numbers the styles and hands their records to the document data, which is left as it was when this fails.
    void BuildHostStyleSheet();

private:
    void AddDefaultParagraphStyle();
    std::vector<const StyleRecord*> NumberStyles();
    HostStyleRecord MakeRecord(const StyleRecord& style, StringList& strings);
    void SetLinks(HostStyleRecord& record, const StyleRecord& style) const;
    void SetParagraphFormat(HostStyleRecord& record, StringList& strings);
    void SetRunFormat(HostStyleRecord& record);

    StoryState& story_;
    StyleSheet& styles_;
    CurrentFormats& formats_;
    FontSelector& fonts_;
    HostFormatMaker& maker_;
    ListLabeler& labeler_;
    const StringList& names_;
    CDocData& docData_;
};

} // namespace zk
