// Writes /word/styles.xml, and with it enters the styles' fonts and lists.
#pragma once

#include "package/xml/dom_tree.h"

#include <cstdint>

namespace zk::exp {

class FontList;
class Numbering;
class PackageParts;
class RunPropertiesWriter;
class StyleSheet;
struct HostDocument;
struct StyleEntry;

class StylesWriter {
public:
    StylesWriter(const HostDocument& document, StyleSheet& styles, FontList& fonts, Numbering& numbering,
                 RunPropertiesWriter& runProperties)
        : document_(document), styles_(styles), fonts_(fonts), numbering_(numbering), runProperties_(runProperties)
    {
    }

    /// Writes no part for a document without styles. It comes before any story, whose runs are compared with the
    /// styles.
    void WriteStylesPart(PackageParts& parts);

private:
    void WriteStyle(CQevDomNode root, const StyleEntry& style, std::uint32_t number);
    void WriteParagraphFormat(CQevDomNode node, const StyleEntry& style, std::uint32_t number);
    void LoadRunFormat(const StyleEntry& style);

    const HostDocument& document_;
    StyleSheet& styles_;
    FontList& fonts_;
    Numbering& numbering_;
    RunPropertiesWriter& runProperties_;
};

} // namespace zk::exp
