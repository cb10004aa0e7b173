/*
 * Fills the header and footer slots of the sections, in section order. FillSlot either passes a
 * part name on to the next section, imports the part, or lets the section share a story that an
 * earlier one has read. The ascending order matters: PassOn changes a section that is still to be
 * visited, while Share relies on sections that are finished. owners_ remembers which sections a
 * part was read for.
 */
#include "import/content/header_footer_importer.h"

#include "import/content/story_passes.h"
#include "import/content/text_box_importer.h"
#include "import/formats/font_selector.h"
#include "import/lists/list_labels.h"
#include "import/state/story_state.h"
#include "package/opc/package_reader.h"
#include "package/xml/names.h"

#include <utility>

namespace zk {

void HeaderFooterImporter::ImportHeadersFooters()
{
    story_.kind = StoryKind::kHeaderFooter;
    for (std::size_t index = 0; index < sections_.Count(); ++index) {
        for (const HeaderFooterSlot slot : kHeaderFooterSlots)
            FillSlot(index, slot);
    }
}

void HeaderFooterImporter::FillSlot(std::size_t index, HeaderFooterSlot slot)
{
    const SectionRecord& section = sections_[index];
    const std::u16string& name = section.Story(slot).partName;
    if (name.empty())
        return;
    // This comes before the part is opened, so a story that this section cannot show is not
    // imported for it.
    if (IsFirstPageSlot(slot) && !section.titlePage)
        return PassOn(index, slot);

    const Part* part = package_.OpenPartByName(name);
    if (!part)
        return;
    const std::size_t owner = FindOwner(*part, index, slot);
    if (owner == index)
        ImportPart(*part, index, slot);
    else
        Share(index, slot, owner);
}

/// Each spelling of a part's name is a story of its own, up to a number that only a hostile document reaches.
std::size_t HeaderFooterImporter::FindOwner(const Part& part, std::size_t index, HeaderFooterSlot slot)
{
    constexpr std::size_t kMaxSpellings = 8;

    std::vector<std::size_t>& owners = owners_[slot][&part];
    // If sections 0 and 1 name one part in two spellings, the list grows from {0} to {0, 1} and
    // the part is read twice. Once eight are listed, a further spelling gets the story of the
    // first.
    for (const std::size_t owner : owners) {
        if (sections_[owner].Story(slot).partName == sections_[index].Story(slot).partName)
            return owner;
    }
    return owners.size() < kMaxSpellings ? owners.emplace_back(index) : owners.front();
}

/// A section without a title page cannot show the story, but the next one inherits it unless it names its own.
void HeaderFooterImporter::PassOn(std::size_t index, HeaderFooterSlot slot)
{
    std::u16string name = std::exchange(sections_[index].Story(slot).partName, {});
    // The next section is visited later and may pass the name on again, so it can travel from
    // section 0 over 1 to 2. It is lost if the next section names its own part or there is none.
    if (index + 1 < sections_.Count() && sections_[index + 1].Story(slot).partName.empty())
        sections_[index + 1].Story(slot).partName = std::move(name);
}

void HeaderFooterImporter::Share(std::size_t index, HeaderFooterSlot slot, std::size_t owner)
{
    // The owner's part gave no story, so there is nothing to share.
    if (!sections_[owner].Story(slot).block)
        return;
    SectionStory& story = sections_[index].Story(slot);
    // There is a previous section, because an owner other than index itself is an earlier one.
    const SectionStory& previous = sections_[index - 1].Story(slot);
    // A link works only if the previous section does not itself refer elsewhere. If sections 0 to
    // 3 name a, b, a, a, then 2 refers to 0, and so does 3.
    if (previous.partName == story.partName && previous.reference == 0)
        story.linkedToPrevious = true;
    else
        story.reference = sections_[owner].number;
}

void HeaderFooterImporter::ImportPart(const Part& part, std::size_t index, HeaderFooterSlot slot)
{
    const SectionStory& story = sections_[index].Story(slot);
    const auto document = ParsePart(part, slot);
    if (!document)
        return;

    // The passes are given only the document, so the relationships, the current section and the
    // slot must be set before they run.
    package_.ReadPartRelationships(story.partName);
    sections_.MakeCurrent(index);
    story_.slot = slot;
    ResetStoryState();
    passes_.ReadStructure(*document);
    passes_.ReadContent(*document);
    // story refers into the section list, so it shows the block as it stands after the content was
    // read.
    if (story.block)
        textBoxes_.ImportTextBoxes(StoryKind::kHeaderFooterTextBox, {&story.block, 1});
}

void HeaderFooterImporter::ResetStoryState()
{
    // Fonts and list numbers start afresh, or a header would continue those of the story read
    // before it.
    fonts_.ResetState();
    lists_.ResetNumberingCounters();
}

/// Nothing for a part that cannot be unpacked or is not of the slot's kind.
std::optional<XmlDocument> HeaderFooterImporter::ParsePart(const Part& part, HeaderFooterSlot slot)
{
    const auto bytes = package_.Unpack(part);
    if (!bytes)
        return std::nullopt;
    XmlDocument document = package_.Parser().Parse(*bytes);
    if (document.Root().Name().Transitional() != (kSlotBits[slot].isHeader ? w::hdr : w::ftr))
        return std::nullopt;
    return document;
}

} // namespace zk
