// Writes the content of the numbering part.
#pragma once

#include "export/lists/numbering_model.h"
#include "package/xml/dom_tree.h"

#include <string>

namespace zk::exp {

class StyleSheet;

// Keeps references only, so the model, the fonts and the styles must outlive it. Writing changes
// none of them, which means the model has to be complete before Write is called.
class NumberingPartWriter {
public:
    NumberingPartWriter(const NumberingModel& model, const FontList& fonts, const StyleSheet& styles)
        : model_(model), fonts_(fonts), styles_(styles)
    {
    }

    // Adds to the node it is given and does not clear it, so a second call would repeat every id.
    void Write(CQevDomNode numbering) const;

private:
    void WriteDefinition(CQevDomNode abstractNum, const AbstractNumbering& definition) const;
    void WriteNum(CQevDomNode node, const NumberingInstance& num) const;
    void WriteNumberingLevel(CQevDomNode parent, const NumberingLevel& level,
                             const AbstractNumbering& definition) const;
    void WriteLabelFormat(CQevDomNode rPr, const NumberingLevel& level) const;
    // `look` may come from an override.
    std::u16string LevelText(const LevelLook& look, const AbstractNumbering& definition) const;

    const NumberingModel& model_;
    const FontList& fonts_;
    const StyleSheet& styles_;
};

} // namespace zk::exp
