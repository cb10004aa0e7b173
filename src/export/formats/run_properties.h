// Writes the children of `w:rPr`: what a run or a style has that the styles below it have not.
#pragma once

#include "core/values/language.h"
#include "export/formats/run_format.h"
#include "package/xml/dom_tree.h"

#include <string>
#include <unordered_map>

namespace zk::exp {

struct StyleEntry;

/// All that decides the properties of a run of the text.
struct RunState {
    RunFormat format;
    const StyleEntry* characterStyle = nullptr;
    bool noProofing = false;
    LanguageId language = 0;
};

class RunPropertiesWriter {
public:
    explicit RunPropertiesWriter(const FontList& fonts) : fonts_(fonts) {}

    /// `paragraphStyle` is null in a document without styles.
    void WriteRunProperties(CQevDomNode rPr, const RunState& run, const StyleEntry* paragraphStyle);

    void WriteStyleRunProperties(CQevDomNode rPr, const StyleEntry& style);

private:
    /// Empty for a language that the system does not know.
    const std::u16string& LanguageTag(LanguageId language);

    const FontList& fonts_;
    std::unordered_map<LanguageId, std::u16string> languageTags_;
};

} // namespace zk::exp
