// Reads the properties that paragraphs and runs carry themselves into the current formats.
#pragma once

namespace zk {

class FontList;
class ListLabeler;
class SaxCore;
class SectionList;
class StyleApplier;
struct CharFormat;
struct CurrentFormats;
struct StoryState;

class DirectFormatReader {
public:
    DirectFormatReader(SaxCore& sax, StoryState& story, const SectionList& sections, CurrentFormats& formats,
                       FontList& fonts, StyleApplier& styles, ListLabeler& labeler)
        : sax_(sax), story_(story), sections_(sections), formats_(formats), fonts_(fonts), styles_(styles),
          labeler_(labeler)
    {
    }

    /// The child handler of w:pPr. It also notes a section break and a format of the mark in the paragraph's state.
    void OnParagraphProperty();

    /// The child handler of w:rPr.
    void OnRunProperty();

private:
    void OnParagraphMarkRunProperty();
    void ReadRunPropertyInto(CharFormat& format);
    void ReadNumbering();
    void MakeListLabel();
    void NoteSectionBreak();
    void ReadParagraphMarkFormat();

    SaxCore& sax_;
    StoryState& story_;
    const SectionList& sections_;
    CurrentFormats& formats_;
    FontList& fonts_;
    StyleApplier& styles_;
    ListLabeler& labeler_;
};

} // namespace zk
