// Reads the main document part: first its structure, then, once numbering and styles are known, its content.
#pragma once

#include "package/xml/xml_document.h"

#include <optional>

namespace zk {

class PackageReader;
class SectionList;
class StoryBuilder;
class StoryPasses;
class TextBoxImporter;
class Theme;
struct ImportedDocument;

class MainTextImporter {
public:
    MainTextImporter(PackageReader& package, const Theme& theme, SectionList& sections, ImportedDocument& document,
                     StoryBuilder& builder, StoryPasses& passes, TextBoxImporter& textBoxes)
        : package_(package), theme_(theme), sections_(sections), document_(document), builder_(builder),
          passes_(passes), textBoxes_(textBoxes)
    {
    }

    /// Raises ErrBadInput when the part is no w:document with a w:body.
    void ReadStructure();

    /// The text, then its text boxes.
    void ReadContent();

private:
    void ReadBackground(XmlElement background);

    PackageReader& package_;
    const Theme& theme_;
    SectionList& sections_;
    ImportedDocument& document_;
    StoryBuilder& builder_;
    StoryPasses& passes_;
    TextBoxImporter& textBoxes_;
    std::optional<XmlDocument> part_; ///< Parsed once, and held between the passes.
};

} // namespace zk
