// Writes the objects of one story as its text reaches them, each by the writer for its kind.
#pragma once

#include "drawing/export/export_object.h"
#include "export/story/extensions.h"

#include <vector>

namespace zk::exp {

class PictureWriter;
class VmlWriter;

class StoryObjectWriter final : public StoryObjects {
public:
    /// The entries must outlive the writer.
    StoryObjectWriter(const StoryEntries& entries, PictureWriter& pictures, VmlWriter& vml);

    void WriteAnchoredObjects(ObjectSite& site, CQevDomNode parent, std::size_t block, std::uint32_t first,
                              std::uint32_t last) override;
    void WriteInlineObject(ObjectSite& site, CQevDomNode parent, std::size_t block, std::size_t index) override;

private:
    void WriteObject(ObjectSite& site, CQevDomNode parent, const ExportObject& object);
    void WriteTextBoxContent(ObjectSite& site, CQevDomNode content, const TextFrame& frame);

    const StoryEntries& entries_;
    PictureWriter& pictures_;
    VmlWriter& vml_;
    const ExportObject* background_ = nullptr;  ///< Until it is written, with the first paragraph.
    std::vector<const ExportObject*> anchored_; ///< In the order of the text.
    std::size_t nextAnchored_ = 0;
};

} // namespace zk::exp
