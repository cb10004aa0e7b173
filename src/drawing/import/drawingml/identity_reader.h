// Reads what identifies a drawing or a member of one (its id, name and hyperlink), and gives that to its node.
#pragma once

#include "drawing/model/ooxml_shapes.h"

namespace zk {

class LinkResolver;
class PackageReader;
class SaxCore;
class StringList;
struct CFIShape;

class IdentityReader {
public:
    IdentityReader(SaxCore& sax, const PackageReader& package, const LinkResolver& links, StringList& names)
        : sax_(sax), package_(package), links_(links), names_(names)
    {
    }

    /// The start of `wp:docPr` or a `cNvPr`. The record must stay where it is until the element ends.
    void ReadDrawingProperties(ooxml::CT_NonVisualDrawingProps& properties);

    /// Drops the node when the name says that it is to be ignored.
    void ApplyIdentity(CFIShape& shape, const ooxml::CT_NonVisualDrawingProps& properties);

private:
    void ReadHyperlink(ooxml::CT_NonVisualDrawingProps& properties) const;

    SaxCore& sax_;
    const PackageReader& package_;
    const LinkResolver& links_;
    StringList& names_;
};

} // namespace zk
