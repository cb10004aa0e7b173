// Resolves the targets of links against the link base and the document's own location.
#pragma once

#include "core/budget.h"
#include "core/values/uri.h"

#include <string>
#include <string_view>

namespace zk {

struct ImportOptions;

enum class LinkTargetUse {
    kHyperlink, ///< The result is percent-decoded.
    kResource,  ///< A linked picture or object: query and fragment are removed.
};

class LinkResolver {
public:
    explicit LinkResolver(Budget& budget) : budget_(budget) {}

    /// Takes the first usable one of the host's link base, the document's and the host's further one.
    /// Returns it in the form that the document data stores; empty when there is none.
    std::u16string SetLinkBase(const ImportOptions& options, std::u16string_view hyperlinkBase);

    /// Empty for a target that is not usable. Paths of the file system come with backslashes.
    std::u16string ResolveLinkTarget(std::u16string_view target, LinkTargetUse use) const;

private:
    struct Uri {
        Uri() = default;
        Uri(std::u16string_view source, UriUse use);

        bool Usable() const { return info.kind != UriKind::kUnknown; }
        std::u16string_view Part(const std::optional<UriPart>& part) const;

        /// Turns a file URL into the drive or UNC path that it holds; false for anything else.
        bool UnwrapFileUrl();

        std::u16string text;
        UriInfo info;
    };

    Uri MergeWithBase(const Uri& reference) const;
    Uri MoveToDocumentFolder(const Uri& target) const;

    Budget& budget_;
    Uri location_;
    Uri base_;
};

} // namespace zk
