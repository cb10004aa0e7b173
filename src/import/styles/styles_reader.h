// Reads the styles part into the style sheet, and has the host's style sheet made from it.
#pragma once

#include "import/formats/style_sheet.h"

namespace zk {

class DirectFormatReader;
class FontList;
class HostStyleSheetBuilder;
class PackageReader;
class SaxCore;
class Theme;
struct CurrentFormats;
struct StoryState;

class StylesReader {
public:
    StylesReader(PackageReader& package, SaxCore& sax, StoryState& story, const Theme& theme, FontList& fonts,
                 CurrentFormats& formats, DirectFormatReader& directFormats, StyleSheet& styles,
                 HostStyleSheetBuilder& hostSheet)
        : package_(package), sax_(sax), story_(story), theme_(theme), fonts_(fonts), formats_(formats),
          directFormats_(directFormats), styles_(styles), hostSheet_(hostSheet)
    {
    }

    /// Never fails: a part that cannot be used leaves the document without styles, but with the defaults read by
    /// then. The current formats are the document's defaults afterwards.
    void LoadStylesPart();

private:
    void ReadStyles();
    void OnStylesRoot();
    void OnStylesChild();
    void OnDocDefaultsChild();
    void OnParagraphDefaultsChild();
    void EndParagraphDefaults();
    void OnRunDefaultsChild();
    void EndRunDefaults();
    void BeginStyle();
    void ClassifyStyle(StyleRecord& style);
    void OnStyleChild(StyleRecord& style);
    void ReadTableStylePart(StyleRecord& style);
    void OnTableStylePartChild(TableStylePart& part);
    void OnTableListChild(TableStyleLists& lists);

    PackageReader& package_;
    SaxCore& sax_;
    StoryState& story_;
    const Theme& theme_;
    FontList& fonts_;
    CurrentFormats& formats_;
    DirectFormatReader& directFormats_;
    StyleSheet& styles_;
    HostStyleSheetBuilder& hostSheet_;

    StyleIndex normalStyle_ = kNoStyle;
};

} // namespace zk
