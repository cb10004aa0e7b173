// Reads the headers and footers that the sections name. Sections that name the same part share its story.
#pragma once

#include "import/state/sections.h"

#include <cstddef>
#include <map>
#include <optional>
#include <vector>

namespace zk {

class FontSelector;
class ListLabels;
class PackageReader;
class Part;
class StoryPasses;
class TextBoxImporter;
class XmlDocument;
struct StoryState;

class HeaderFooterImporter {
public:
    HeaderFooterImporter(PackageReader& package, StoryState& story, SectionList& sections, FontSelector& fonts,
                         ListLabels& lists, StoryPasses& passes, TextBoxImporter& textBoxes)
        : package_(package), story_(story), sections_(sections), fonts_(fonts), lists_(lists), passes_(passes),
          textBoxes_(textBoxes)
    {
    }

    void ImportHeadersFooters();

private:
    void FillSlot(std::size_t index, HeaderFooterSlot slot);
    std::size_t FindOwner(const Part& part, std::size_t index, HeaderFooterSlot slot);
    void PassOn(std::size_t index, HeaderFooterSlot slot);
    void Share(std::size_t index, HeaderFooterSlot slot, std::size_t owner);
    void ImportPart(const Part& part, std::size_t index, HeaderFooterSlot slot);
    void ResetStoryState();
    std::optional<XmlDocument> ParsePart(const Part& part, HeaderFooterSlot slot);

    PackageReader& package_;
    StoryState& story_;
    SectionList& sections_;
    FontSelector& fonts_;
    ListLabels& lists_;
    StoryPasses& passes_;
    TextBoxImporter& textBoxes_;

    /// For each part, the indexes of the sections for which it was read.
    PerSlot<std::map<const Part*, std::vector<std::size_t>>> owners_;
};

} // namespace zk
