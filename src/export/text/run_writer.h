// Writes runs and paragraph marks in the format that the story has reached.
#pragma once

#include "export/text/story_state.h"

namespace zk::exp {

class StyleSheet;

class RunWriter {
public:
    RunWriter(const StoryState& state, const StyleSheet& styles, RunPropertiesWriter& properties)
        : state_(state), styles_(styles), properties_(properties)
    {
    }

    /// Appends a `w:r` with the current run's properties.
    CQevDomNode BeginRun(CQevDomNode parent);

    /// Appends the current run's `w:rPr`, unless it would be empty.
    void WriteRunProperties(CQevDomNode parent);

    /// Appends a paragraph without text and number in the default style, as a merged cell needs one, and returns it.
    CQevDomNode WriteDefaultEmptyParagraph(CQevDomNode parent);

private:
    const StoryState& state_;
    const StyleSheet& styles_;
    RunPropertiesWriter& properties_;
};

} // namespace zk::exp
