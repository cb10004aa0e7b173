// Visits the object records of a story: each gets a name, its parts and an entry from which it is written later.
#pragma once

#include "drawing/export/export_object.h"
#include "drawing/export/object_parts.h"
#include "export/source/section_list.h"

#include <deque>
#include <optional>
#include <string_view>

namespace zk::exp {

class ObjectNames;

/// The entries point to text frames that the collector keeps.
class ObjectCollector {
public:
    ObjectCollector(const HostDocument& document, CQevPackage& package, ObjectNames& names)
        : document_(document), parts_(package), names_(names)
    {
    }

    /// The page's background frame, if there is one, is the last of the anchored objects.
    StoryEntries CollectBody(const PageLayout& firstPage);

    StoryEntries CollectHeaderFooter(const SectionRecord& section, HeaderFooterSlot slot);

private:
    /// A text frame holds neither frames nor anchored objects, which bounds the nesting.
    enum class Nesting { kTopLevel, kInFrame };

    std::vector<ExportObject> CollectInline(const HostBlock& block, Nesting nesting);
    void CollectAnchored(const HostBlock& block, std::size_t index, StoryEntries& entries);
    std::optional<ExportObject> CollectBackground(const PageLayout& page);
    std::int32_t PageOffset(const SectionRecord& section, HeaderFooterSlot slot) const;

    ExportObject MakeEntry(const HostObjectHeader& header, ObjectSource source, std::u16string_view name, ByteSpan data,
                           Nesting nesting = Nesting::kTopLevel);
    ObjectContent WriteObjectParts(const HostObjectHeader& header, ByteSpan data, Nesting nesting);
    TextFrame& ReadFrame(ByteSpan data);
    TextFrame& ReadFrame(HostStory story);

    /// Those behind the XML of a drawing. A story that does not read is passed over: the shape is kept without it.
    std::vector<const TextFrame*> ReadShapeTexts(ByteSpan controlData);

    const HostDocument& document_;
    ObjectParts parts_;
    ObjectNames& names_;
    std::deque<TextFrame> frames_;
};

} // namespace zk::exp
