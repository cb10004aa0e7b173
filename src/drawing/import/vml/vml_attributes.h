// Reads the attributes of the current VML element into a drawing object.
#pragma once

#include "platform/screen.h"

namespace zk {

class SaxCore;
class StringList;
struct CFIShape;
struct ImportOptions;
struct XmlAttribute;

class VmlAttributeReader {
public:
    VmlAttributeReader(const SaxCore& sax, const ImportOptions& options, StringList& names)
        : sax_(sax), options_(options), names_(names)
    {
    }

    /// Of any shape, and of `v:shapetype`.
    void ReadShape(CFIShape& shape);
    void ReadGroup(CFIShape& group);
    void ReadTextBox(CFIShape& shape);

    // Of the children `v:fill` and `w10:wrap`.
    void ReadFill(CFIShape& shape) const;
    void ReadWrap(CFIShape& shape) const;

private:
    void ReadVmlCommonAttribute(CFIShape& shape, const XmlAttribute& attribute);
    void ReadVmlShapeAttribute(CFIShape& shape, const XmlAttribute& attribute) const;
    platform::ScreenDpi Dpi() const;

    const SaxCore& sax_;
    const ImportOptions& options_;
    StringList& names_;
};

} // namespace zk
