/*
 * Runs the export of objects story by story: the collector makes entries and parts, the stacking
 * order ranks the anchored ones, and a writer is set up over the result. WriteAllObjectParts must
 * come first, because BodyObjects and HeaderFooterObjects only follow the pointers that it stores.
 * Names and stacking order are shared by all stories.
 */
#include "drawing/export/drawing_export.h"

#include "drawing/export/object_collector.h"
#include "drawing/export/object_names.h"
#include "drawing/export/picture_writer.h"
#include "drawing/export/stacking_order.h"
#include "drawing/export/story_object_writer.h"
#include "drawing/export/vml_writer.h"
#include "export/parts/package_parts.h"

#include <deque>

namespace zk::exp {
namespace {

class DrawingExport final : public ObjectExport {
public:
    DrawingExport(const HostDocument& document, const SectionList& sections, CQevPackage& package)
        : sections_(sections), collector_(document, package, names_)
    {
    }

    void WriteAllObjectParts() override
    {
        for (const SectionRecord& section : sections_.Records()) {
            // Every section gets an element, even without headers or footers, so that a section's
            // number is also its index here.
            PerSlot<StoryObjects*>& slots = headersFooters_.emplace_back();
            for (const HeaderFooterSlot slot : kHeaderFooterSlots) {
                if (section.slots[slot])
                    slots[slot] =
                        &AddStory(collector_.CollectHeaderFooter(section, slot), StackingOrder::Layer::kHeaderFooter);
            }
        }
        // Needs at least one section; its page is the one that the background frame is fitted to.
        body_ = &AddStory(collector_.CollectBody(sections_.Records().front().page), StackingOrder::Layer::kBody);
    }

    StoryObjects& BodyObjects() override { return *body_; }

    StoryObjects& HeaderFooterObjects(std::size_t section, HeaderFooterSlot slot) override
    {
        // Call this only for a slot that the section has, as no other is given a writer.
        return *headersFooters_[section][slot];
    }

private:
    StoryObjects& AddStory(StoryEntries entries, StackingOrder::Layer layer)
    {
        // Must precede the move below, which takes the objects out of `entries`.
        stacking_.RankAnchoredObjects(entries.anchoredObjects, layer);
        return writers_.emplace_back(entries_.emplace_back(std::move(entries)), pictures_, vml_);
    }

    const SectionList& sections_;
    ObjectNames names_;
    StackingOrder stacking_;
    ObjectCollector collector_;
    PictureWriter pictures_{names_, stacking_};
    VmlWriter vml_{names_, stacking_};

    // Deques, because growing at the end leaves elements where they are: the writers are built on
    // these entries, and `headersFooters_` and `body_` point to the writers.
    std::deque<StoryEntries> entries_;
    std::deque<StoryObjectWriter> writers_;
    std::vector<PerSlot<StoryObjects*>> headersFooters_;
    StoryObjects* body_ = nullptr;
};

} // namespace

std::unique_ptr<ObjectExport> MakeDrawingExport(const HostDocument& document, const SectionList& sections,
                                                PackageParts& parts)
{
    return std::make_unique<DrawingExport>(document, sections, parts.Package());
}

} // namespace zk::exp
