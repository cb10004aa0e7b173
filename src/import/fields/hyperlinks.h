// Makes the host's records for links, from w:hyperlink and from the HYPERLINK field.
#pragma once

#include "import/story/field_records.h"

#include <optional>
#include <string>
#include <string_view>

namespace zk {

class LinkResolver;
class PackageReader;
class SaxCore;

class Hyperlinks {
public:
    Hyperlinks(const SaxCore& sax, const PackageReader& package, const LinkResolver& resolver)
        : sax_(sax), package_(package), resolver_(resolver)
    {
    }

    /// For the current element: a link, or with `kept` a HYPERLINK field. Nothing when it leads nowhere.
    std::optional<FieldRecord> ReadElement(bool kept) const;

    /// The link that a field's arguments describe. Only a \l that comes first gives an anchor.
    std::optional<FieldRecord> ImportHyperlinkField(std::u16string_view arguments) const;

private:
    std::optional<std::u16string_view> ReadTarget() const;
    std::u16string ArgumentsOfElement(std::u16string_view target) const;
    std::optional<FieldRecord> MakeLink(std::u16string_view target, std::u16string_view anchor) const;

    const SaxCore& sax_;
    const PackageReader& package_;
    const LinkResolver& resolver_;
};

} // namespace zk
