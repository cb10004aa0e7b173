/*
 * Reads the main document in two steps that share part_: ReadStructure parses and keeps it,
 * ReadContent uses it up. They must run in this order and once each.
 */
#include "import/content/main_text_importer.h"

#include "drawing/model/theme.h"
#include "import/content/story_passes.h"
#include "import/content/text_box_importer.h"
#include "import/formats/property_values.h"
#include "import/state/imported_document.h"
#include "import/state/sections.h"
#include "import/story/story_builder.h"
#include "package/opc/package_reader.h"
#include "package/xml/names.h"

namespace zk {

void MainTextImporter::ReadStructure()
{
    part_ = package_.ParsePart(WellKnownPart::kMainDocument);
    Require(part_.has_value(), ErrInternal);
    // The structure is read only if the root is w:document.
    Require(part_->Root().Name().Transitional() == w::document && passes_.ReadStructure(*part_), ErrBadInput);
}

void MainTextImporter::ReadContent()
{
    for (const XmlElement child : part_->Root().Children()) {
        if (child.Name().Transitional() == w::background)
            ReadBackground(child);
    }

    sections_.MakeCurrent(0);
    builder_.BeginSection(sections_.Current().number);
    // The character data, and about one mark, tab or symbol for each element.
    const XmlElement root = part_->Root();
    // With 1000 characters and 200 nodes, room for 1200 is reserved.
    builder_.ReserveText(root.Text().size() + (root.EndIndex() - root.Index()));
    passes_.ReadContent(*part_);
    // The parsed tree is released before the text boxes are read, which need only the blocks.
    part_.reset();
    textBoxes_.ImportTextBoxes(StoryKind::kMainTextBox, document_.blocks);
}

/// Only a plain colour reaches the host; a child describes a picture or a pattern.
void MainTextImporter::ReadBackground(XmlElement background)
{
    // A theme colour that resolves wins over the hexadecimal one. If neither gives an RGB value,
    // as with "auto", the page colour stays unset.
    const Color own = ParseHexColorOrAuto(background.FindAttribute(w::color).value_or(u"")).value_or(kNoColor);
    const Color color = theme_.ResolveThemeColor(ReadThemeColorRef(background)).value_or(own);
    document_.data.page.pageColor = IsRgbColor(color) && !background.FirstChild() ? color : kUnsetPageColor;
}

} // namespace zk
