// Writes the markup that stands before and behind the result of a host field.
#pragma once

#include "core/fields/field_types.h"
#include "export/text/story_state.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zk::exp {

class BookmarkWriter;
class RunWriter;
struct HostDocument;

class FieldWriter {
public:
    FieldWriter(const StoryState& state, const HostDocument& document, RunWriter& runs, BookmarkWriter& bookmarks)
        : state_(state), document_(document), runs_(runs), bookmarks_(bookmarks)
    {
    }

    /// Indexes the field records of the block that the story has just entered.
    void CollectBlockFields();

    /// Opens the field that a run names. Each call is followed by one of WriteFieldEnd, maybe in a later block.
    /// A field without a usable record leaves its result as plain text.
    void WriteFieldStart(CQevDomNode parent, std::uint16_t id, FieldKind kind);

    void WriteFieldEnd(CQevDomNode parent);

    /// Whether the open field ends right behind its code, as a check box or a drop-down does. Text that it covers
    /// would be read as code: it is the space that keeps such a field apart from another one at its place.
    bool OpenFieldHasNoResult() const { return hasNoResult_; }

private:
    void WriteHyperlinkField(CQevDomNode parent, const HostField& record);
    void WritePageField(CQevDomNode parent, const HostField& record);
    void WriteNumPagesField(CQevDomNode parent, const HostField& record);
    void WriteKeywordField(CQevDomNode parent, std::u16string_view data);
    void WriteFormField(CQevDomNode parent, FieldType type, std::u16string_view items);
    void WriteStoredInstruction(CQevDomNode parent, std::u16string_view data);
    void WriteBookmarkField(CQevDomNode parent, std::u16string_view data);

    /// The three steps below, which are all that precedes the result of an ordinary field.
    void BeginResult(CQevDomNode parent, std::u16string instruction);

    CQevDomNode WriteFieldBegin(CQevDomNode parent);
    void WriteInstrText(CQevDomNode parent, std::u16string instruction);
    void WriteFieldSeparate(CQevDomNode parent) { WriteFieldChar(parent, "separate"); }
    CQevDomNode WriteFieldChar(CQevDomNode parent, std::string_view type);

    const StoryState& state_;
    const HostDocument& document_;
    RunWriter& runs_;
    BookmarkWriter& bookmarks_;

    std::vector<const HostField*> records_; ///< By id and kind.
    bool owesEnd_ = false;
    bool hasNoResult_ = false;
    std::optional<std::uint32_t> openBookmark_;
};

} // namespace zk::exp
