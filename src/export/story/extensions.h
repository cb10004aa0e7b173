// What the export leaves to the layers above it: drawing objects and content controls.
#pragma once

#include "core/stream/section_records.h"
#include "package/xml/dom_tree.h"

#include <cstdint>
#include <memory>

namespace zk::exp {

class ContentControlOutput;
class PackageParts;
class SectionList;
class StoryObjects;
class TableModel;
struct HostDocument;
struct HostStory;
struct StoryState;

/// The story in which an object stands, as the object's writer sees it.
class ObjectSite {
public:
    /// Appends a `w:r` with the properties of the current run.
    virtual CQevDomNode BeginRun(CQevDomNode parent) = 0;

    /// Writes a text frame's story into its `w:txbxContent`, with the document's fonts, styles and lists. The caller
    /// bounds the nesting.
    virtual void WriteTextBoxBody(CQevDomNode content, const HostStory& story, StoryObjects& objects) = 0;

protected:
    ~ObjectSite() = default;
};

/// The objects of one story. It asks for them in the order of its text; blocks are counted from 0.
class StoryObjects {
public:
    /// At the start of every paragraph, with the block positions of its first character and its mark. A paragraph that
    /// a table cuts comes twice, with the same `first`.
    virtual void WriteAnchoredObjects(ObjectSite& site, CQevDomNode parent, std::size_t block, std::uint32_t first,
                                      std::uint32_t last) = 0;

    /// At the block's object character number `index`, from 0. The block may hold fewer objects than characters.
    virtual void WriteInlineObject(ObjectSite& site, CQevDomNode parent, std::size_t block, std::size_t index) = 0;

protected:
    ~StoryObjects() = default;
};

class ObjectExport {
public:
    virtual ~ObjectExport() = default;

    /// Visits every object and adds its parts; called once, before any story is written.
    virtual void WriteAllObjectParts() = 0;

    /// Those of the main text, with the page's background frame.
    virtual StoryObjects& BodyObjects() = 0;

    /// Those of a slot that is not null, in the section record with this 0-based index.
    virtual StoryObjects& HeaderFooterObjects(std::size_t section, HeaderFooterSlot slot) = 0;
};

/// The arguments outlive what is made from them.
class ExportExtensions {
public:
    /// Once for an export.
    virtual std::unique_ptr<ObjectExport> MakeObjectExport(const HostDocument& document, const SectionList& sections,
                                                           PackageParts& parts) = 0;

    /// Once for each story, those of text frames included.
    virtual std::unique_ptr<ContentControlOutput> MakeContentControlOutput(const StoryState& state,
                                                                           const TableModel& tables) = 0;

protected:
    ~ExportExtensions() = default;
};

} // namespace zk::exp
