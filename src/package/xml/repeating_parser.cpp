/*
 * Parses a text in shortened form when its start tag holds only namespace declarations, handing
 * the parser the remembered ones in place of the tag's own.
 */
#include "package/xml/repeating_parser.h"

#include "core/errors.h"
#include "package/xml/xml_parser.h"

#include <algorithm>

namespace zk {

XmlDocument RepeatingParser::Parse(std::u16string_view text)
{
    const std::u16string_view openTag(text.begin(), std::find(text.begin(), text.end(), u'>'));
    if (!std::equal(openTag.begin(), openTag.end(), openTag_.data(), openTag_.data() + openTag_.size())) {
        // Parsed before either member changes, so that an exception leaves the old tag and its
        // declarations matched.
        std::optional<XmlDocument> declarations = ParseDeclarations(openTag);
        openTag_ = openTag;
        declarations_ = std::move(declarations);
    }
    if (!declarations_)
        return parser_.Parse(text);

    std::u16string shortened = u"<";
    shortened.append(declarations_->Root().QualifiedName()).append(text.substr(openTag.size()));
    return parser_.ParseWithin(*declarations_, shortened);
}

std::optional<XmlDocument> RepeatingParser::ParseDeclarations(std::u16string_view openTag)
{
    try {
        // A tag cut at a `>` inside a quoted value, or one that already ends in `/`, is malformed
        // here, and its text is then parsed whole.
        XmlDocument element = parser_.Parse(std::u16string(openTag) + u"/>");
        // Any other attribute would be lost from the shortened text.
        if (element.Root().Attributes().empty())
            return element;
    } catch (const exception& failure) {
        if (failure.Code() != ErrBadDocument)
            throw;
    }
    return std::nullopt;
}

} // namespace zk
