#include "export/source/header_footer_pool.h"

#include "export/source/host_document.h"

namespace zk::exp {
namespace {

HostBlock MakeEmptyBlock()
{
    HostBlock block;
    block.runs.emplace_back().length = 1;
    block.paragraphs.emplace_back();

    HostFont& font = block.fonts.emplace_back();
    font.height = kDefaultFontHeight;
    font.weight = kNormalWeight;
    font.SetFace(kDefaultFace);

    std::uint16_t position = 0;
    for (HostTabStop& stop : block.paragraphFormats.emplace_back().tabs)
        stop.position = position += kHostDefaultTab;
    return block;
}

} // namespace

HeaderFooterPool::HeaderFooterPool(std::span<const HostSection> sections)
    : sections_(sections), resolved_(sections.size())
{
    emptyMarker_.text.blocks.push_back(MakeEmptyBlock());
}

const HeaderFooter* HeaderFooterPool::Resolve(std::size_t section, HeaderFooterSlot slot)
{
    // Each section on the way counts as resolved to nothing, so a link back to one of them ends the walk there.
    std::vector<std::size_t> linked;
    while (!resolved_[section][slot]) {
        const HostSectionSlot& stored = sections_[section].slots[slot];
        if (stored.reference == 0) {
            resolved_[section][slot] = Decode(stored);
            break;
        }
        resolved_[section][slot] = nullptr;
        // A link to no section shows nothing, as a link that goes round does.
        if (stored.reference > sections_.size())
            break;
        linked.push_back(section);
        section = stored.reference - 1;
    }
    const HeaderFooter* story = *resolved_[section][slot];
    for (const std::size_t index : linked)
        resolved_[index][slot] = story;
    return story;
}

const HeaderFooter* HeaderFooterPool::Decode(const HostSectionSlot& slot)
{
    if (slot.block.empty())
        return nullptr;
    std::uint64_t size = slot.block.size();
    for (const PageObject& object : slot.objects)
        size += sizeof(object.head) + object.head.length;
    stories_.push_back({{ReadBlocks(slot.block, 1), std::nullopt}, slot.objects, size});
    return &stories_.back();
}

} // namespace zk::exp
