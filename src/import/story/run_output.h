// The way by which characters reach a story: one appender, and one flush that closes them into a run.
#pragma once

#include "import/state/seams.h"
#include "import/story/story_runs.h"

#include <string>
#include <string_view>

namespace zk {

class FontSelector;
class HostFormatMaker;
class StoryBuilder;
class StyleSheet;
struct CurrentFormats;
struct StoryState;

class RunOutput final : public PendingRun {
public:
    RunOutput(StoryBuilder& builder, const StoryState& story, const CurrentFormats& formats, const StyleSheet& styles,
              FontSelector& fonts, const HostFormatMaker& maker, FieldGate& fields)
        : builder_(builder), story_(story), formats_(formats), styles_(styles), fonts_(fonts), maker_(maker),
          fields_(fields)
    {
    }

    /// False in hidden text, in a field's instruction and in a result that is dropped.
    bool CanAddText();

    /// Does nothing unless text can be added. Drops what a story cannot hold: its own marks and lone surrogates.
    void AppendText(std::u16string_view text) override;

    /// Adds a character that needs no font of its own. False when text cannot be added.
    bool AppendMarkChar(char16_t mark);

    void FlushRun() override;

    /// Without pending text it still makes a run: for the open host field, or as the only run of an empty story.
    void FlushFinalRun();

    std::optional<std::uint8_t> LastRunCharset() const override;

    /// The host field that the runs carry from now on; none when its id is 0.
    const FieldMark& OpenField() const { return openField_; }
    void SetOpenField(FieldMark field) { openField_ = field; }

private:
    std::u16string_view Clean(std::u16string_view text);
    void AddRun();

    StoryBuilder& builder_;
    const StoryState& story_;
    const CurrentFormats& formats_;
    const StyleSheet& styles_;
    FontSelector& fonts_;
    const HostFormatMaker& maker_;
    FieldGate& fields_;
    FieldMark openField_;
    std::u16string cleaned_;
};

} // namespace zk
