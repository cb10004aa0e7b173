/*
 * Writes an element back out of the flat arrays of its store in one forward pass over the element
 * indexes. Ahead of each start tag it closes the elements that have ended by then, and it copies
 * the text that lies between tags by moving a single position through the store's text. A stack of
 * open elements supplies the end tags and tells a new element which one is its parent.
 */
#include "package/xml/xml_capture.h"

#include "package/xml/escaping.h"

namespace zk {
namespace {

class CaptureWriter {
public:
    explicit CaptureWriter(XmlElement root) : store_(root.Store()), root_(root) {}

    /// Writes the root and what it holds in front of the child `stop`, or all of it.
    std::u16string Write(std::optional<XmlElement> stop) &&
    {
        WriteRootTag();
        // Elements stand in document order, so ending at the index of `stop` leaves out that child
        // and also the siblings behind it.
        const std::uint32_t end = stop ? stop->Index() : root_.EndIndex();
        for (std::uint32_t index = root_.Index() + 1; index < end; ++index) {
            CloseElementsBefore(index);
            WriteStartTag(index);
        }
        CloseElementsBefore(end);
        // Text between the last written tag and `stop` is still part of the capture.
        WriteTextUpTo(stop ? store_.elements[end].textBegin : store_.elements[root_.Index()].textEnd);
        WriteEndTag(root_);
        store_.Spend(out_.size());
        return std::move(out_);
    }

private:
    void WriteRootTag()
    {
        out_.append(u"<").append(root_.QualifiedName());
        // Names inside may use prefixes that were declared on ancestors of the root, so the root
        // has to declare them itself. An unknown namespace has no transitional form and keeps its
        // URI.
        for (const auto& [prefix, uri, id] : root_.NamespacesInScope())
            WriteDeclaration(prefix, id == NamespaceId::kUnknown ? uri : NamespaceUri(ToTransitional(id)));
        out_ += u'>';
        textPosition_ = store_.elements[root_.Index()].textBegin;
    }

    void WriteStartTag(std::uint32_t index)
    {
        const XmlElement element(store_, index);
        WriteTextUpTo(store_.elements[index].textBegin);
        out_.append(u"<").append(element.QualifiedName());
        WriteOwnDeclarations(index);
        for (const XmlAttribute& attribute : element.Attributes()) {
            out_.append(u" ").append(attribute.qualifiedName);
            WriteValue(attribute.value);
        }

        if (element.Children().empty() && element.Text().empty()) {
            out_ += u"/>";
        } else {
            out_ += u'>';
            // Only an element that still needs an end tag is pushed; one written as "/>" would
            // otherwise be closed twice.
            open_.push_back(index);
        }
    }

    void WriteOwnDeclarations(std::uint32_t index)
    {
        // The chain from this element's scope to its parent's holds just the element's own
        // declarations; equal scopes mean that it has none. The top of the stack is the parent
        // only because CloseElementsBefore has already run for this index.
        const std::uint32_t parentScope = store_.elements[open_.empty() ? root_.Index() : open_.back()].scope;
        for (std::uint32_t scope = store_.elements[index].scope; scope != parentScope;) {
            const XmlStore::Declaration& declaration = store_.declarations[scope];
            WriteDeclaration(store_.Spelling(declaration.prefix), store_.Value(declaration.uri));
            scope = declaration.outer;
        }
    }

    void CloseElementsBefore(std::uint32_t index)
    {
        // Goes from the innermost element outwards. If element 1 and its child 2 both have the end
        // 4, then ahead of index 4 element 2 gets its remaining text and end tag first, then
        // element 1.
        for (; !open_.empty() && store_.elements[open_.back()].end <= index; open_.pop_back()) {
            WriteTextUpTo(store_.elements[open_.back()].textEnd);
            WriteEndTag({store_, open_.back()});
        }
    }

    void WriteEndTag(XmlElement element) { out_.append(u"</").append(element.QualifiedName()).append(u">"); }

    void WriteDeclaration(std::u16string_view prefix, std::u16string_view uri)
    {
        out_.append(prefix.empty() ? u" xmlns" : u" xmlns:").append(prefix);
        WriteValue(uri);
    }

    void WriteValue(std::u16string_view value)
    {
        out_ += u"=\"";
        AppendEscaped(out_, value, XmlPlace::kAttribute);
        out_ += u'"';
    }

    void WriteTextUpTo(std::uint32_t position)
    {
        // Positions come in ascending order, so every call continues where the last one stopped
        // and no text is written twice.
        AppendEscaped(out_, store_.Text(textPosition_, position), XmlPlace::kText);
        textPosition_ = position;
    }

    const XmlStore& store_;
    XmlElement root_;
    std::vector<std::uint32_t> open_; ///< Below the root.
    std::uint32_t textPosition_ = 0;
    std::u16string out_;
};

} // namespace

std::u16string CaptureContentControl(XmlElement sdt)
{
    return CaptureWriter(sdt).Write(sdt.FindChild(LocalName::sdtContent));
}

} // namespace zk
