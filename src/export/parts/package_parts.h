// The package of an export with its main document part, and the making of the WordprocessingML parts around it.
#pragma once

#include "package/opc/package_writer.h"

#include <cstdint>
#include <string_view>

namespace zk::exp {

struct NewPart {
    CQevDomTree& tree;
    std::uint32_t relationship; ///< The number of the relationship that leads to it.
};

class PackageParts {
public:
    explicit PackageParts(Budget& budget);

    CQevPackage& Package() { return package_; }
    CQevPackagePart& DocumentPart() { return documentPart_; }

    /// Adds a property part, or one of the main document's own, with the relationship that its type calls for.
    NewPart CreatePartByType(std::u16string_view name, ContentType type);

private:
    CQevPackage package_;
    CQevPackagePart& documentPart_;
};

/// The root of the main document, a header or a footer, with every namespace that a story may use.
CQevDomNode CreateStoryRoot(CQevDomTree& tree, NameToken name);

} // namespace zk::exp
