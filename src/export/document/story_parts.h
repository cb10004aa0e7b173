// Writes the parts that hold text: the headers and footers, and the main document.
#pragma once

#include "core/budget.h"
#include "export/story/section_writer.h"

namespace zk::exp {

class ObjectExport;
class PackageParts;
struct StoryServices;

class StoryPartsWriter {
public:
    StoryPartsWriter(const StoryServices& services, const SectionList& sections, ObjectExport& objects,
                     PackageParts& parts, Budget& budget)
        : services_(services), sections_(sections), objects_(objects), parts_(parts), budget_(budget),
          sectionWriter_(sections)
    {
    }

    /// Comes before the body, whose sections refer to these parts.
    void WriteHeadersFooters();

    void WriteBody();

private:
    void WriteHeaderFooter(std::size_t section, HeaderFooterSlot slot);

    const StoryServices& services_;
    const SectionList& sections_;
    ObjectExport& objects_;
    PackageParts& parts_;
    Budget& budget_;
    SectionWriter sectionWriter_;
};

} // namespace zk::exp
