// Reads what a run holds: text, breaks and special characters, and the elements that begin fields and objects.
#pragma once

namespace zk {

class DirectFormatReader;
class DrawingImport;
class FieldReader;
class FontList;
class FontSelector;
class RunOutput;
class SaxCore;
class SectionList;
struct CurrentFormats;
struct StoryState;

class RunReader {
public:
    RunReader(SaxCore& sax, StoryState& story, const SectionList& sections, CurrentFormats& formats,
              DirectFormatReader& directFormats, FontList& fontList, FontSelector& fonts, RunOutput& runs,
              FieldReader& fields, DrawingImport& drawings)
        : sax_(sax), story_(story), sections_(sections), formats_(formats), directFormats_(directFormats),
          fontList_(fontList), fonts_(fonts), runs_(runs), fields_(fields), drawings_(drawings)
    {
    }

    /// The start handler of w:r.
    void BeginRun();

    /// The start handler of w:object and w:pict, which also serves a run's alternative content that requires VML.
    void ReadObjectOrPict();

private:
    void OnRunContent();
    void ReadBreak();
    void ReadSymbol();
    void Append(char16_t unit);

    SaxCore& sax_;
    StoryState& story_;
    const SectionList& sections_;
    CurrentFormats& formats_;
    DirectFormatReader& directFormats_;
    FontList& fontList_;
    FontSelector& fonts_;
    RunOutput& runs_;
    FieldReader& fields_;
    DrawingImport& drawings_;
};

} // namespace zk
