// Feeds the elements of a document to handlers, which see only what they ask for.
#pragma once

#include "core/values/color.h"
#include "package/xml/handler.h"
#include "package/xml/names.h"
#include "package/xml/xml_document.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zk {

/// What becomes of an mc:Choice that holds a drawing which the filter understands. It is taken in any case, so that its
/// mc:Fallback is passed over.
struct DrawingChoices {
    bool read = false;  ///< Its content is offered to the handlers; else it is skipped.
    Handler onVmlChild; ///< Receives the children of a choice that requires VML.
};

/// Each element is offered to the child handler that its parent's handler installed. That handler accepts the element
/// with one of the Push operations; if it calls none, the whole subtree is skipped at no cost. Elements of unknown
/// namespaces are never offered, and mc:AlternateContent is resolved as if only its chosen branch stood there.
///
/// The document is parsed beforehand, so a start handler already has its element's whole text (Text) and subtree
/// (Current, and the capture of xml_capture.h), and an end handler still has the attributes.
class SaxCore {
public:
    /// Offers the root to `onRoot` and walks on to the end. A document can be walked any number of times. What a
    /// handler raises passes through; starting a walk inside a handler raises ErrInternal.
    void Run(const XmlDocument& document, Handler onRoot, const DrawingChoices& choices = {});

    // Accepting the current element, from its start handler. A later call replaces an earlier one.

    /// Its children go to `onChild`, and `onEnd` runs after them.
    void PushHandlers(Handler onChild, Handler onEnd)
    {
        top_->onChild = onChild;
        top_->onEnd = onEnd;
    }
    void PushChildHandler(Handler onChild) { PushHandlers(onChild, {}); }

    /// Its children go to the handler that the element itself was offered to.
    void PushEndHandlerKeepChild(Handler onEnd) { PushHandlers(top_[-1].onChild, onEnd); }
    void PushTransparent() { PushEndHandlerKeepChild({}); }

    /// Its children are skipped.
    void PushEndHandler(Handler onEnd) { PushHandlers({}, onEnd); }

    /// The document that is being walked.
    const XmlDocument& Document() const { return *document_; }

    // The element whose start or end handler is running.

    XmlElement Current() const { return {*store_, top_->index}; }

    /// Its name. Switch on `Element().Transitional()`.
    NameToken Element() const { return top_->name; }

    /// Its character data, that of descendants included. Valid as long as the document lives.
    std::u16string_view Text() const { return Current().Text(); }

    /// 1 for the root.
    std::size_t Depth() const { return static_cast<std::size_t>(top_ - frames_.data()); }

    /// The number of start tags so far, skipped ones included: an element has the same ordinal in every walk.
    std::uint32_t Ordinal() const { return ordinal_; }

    /// The nearest ancestor that is no markup-compatibility wrapper; no name at the root.
    NameToken GetParentElement() const { return top_[-1].nameAsParent; }

    // Its attributes. Reading them consumes nothing.

    XmlRange<XmlAttributeCursor> Attributes() const { return Current().Attributes(); }

    /// By local name alone: `FindAttribute(attr::val)`.
    std::optional<std::u16string_view> FindAttribute(LocalName name) const { return Current().FindAttribute(name); }

    /// In the name's namespace, strict or transitional: `FindAttribute(r::id)`.
    std::optional<std::u16string_view> FindAttribute(NameToken name) const { return Current().FindAttribute(name); }

    /// The namespace of a value of the form prefix:name; kUnknown for any other value.
    NamespaceId ResolveValuePrefix(std::u16string_view value) const;

    // Its `val` attribute, in any namespace.

    std::optional<std::u16string_view> ReadVal() const { return FindAttribute(attr::val); }

    /// Nothing without a `val`; `fallback` when it is no 32-bit integer.
    std::optional<std::int32_t> ReadIntVal(std::int32_t fallback) const;

    /// False only for "0", "false" and "off".
    bool ReadOnOffVal() const;

    /// Nothing unless `val` begins with six hexadecimal digits.
    std::optional<Color> ReadHexColorVal() const;

    /// Nothing without a `val`, or when the vocabulary lacks it.
    template <class Words>
    std::optional<typename Words::Value> ReadEnumVal(const Words& vocabulary) const
    {
        const auto val = ReadVal();
        return val ? vocabulary.Find(*val) : std::nullopt;
    }

private:
    /// An open element. The first frame stands for the document and holds the root's handler.
    struct Frame {
        std::uint32_t index = 0;
        std::uint32_t end = 0;
        NameToken name;
        NameToken nameAsParent;   ///< Its name; for a markup-compatibility wrapper, that of its parent.
        bool branchTaken = false; ///< Of an mc:AlternateContent.
        Handler onChild;
        Handler onEnd;
    };

    void Walk();
    void StartElement();
    void EndElement();
    void HandleMarkupCompatibility();
    void EvaluateChoiceRequires();

    const XmlDocument* document_ = nullptr;
    const XmlStore* store_ = nullptr; ///< Null between walks.
    DrawingChoices choices_;
    std::vector<Frame> frames_; ///< Only grows; those past `top_` are spare.
    Frame* top_ = nullptr;
    std::uint32_t ordinal_ = 0;
};

} // namespace zk
