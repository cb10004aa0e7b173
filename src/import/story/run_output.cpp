/*
 * Adds text and single marks to the story, and closes them into runs that carry the current
 * formats. Text that may be added loses its reserved units, goes to the builder in the stretches
 * that the font selection gives, and becomes a run through AddRun. The formats are read only when
 * the run is made, so pending text has to be flushed before they change.
 */
#include "import/story/run_output.h"

#include "core/text/ascii.h"
#include "core/text/utf8.h"
#include "import/formats/current_formats.h"
#include "import/formats/font_selector.h"
#include "import/formats/host_format_maker.h"
#include "import/formats/style_sheet.h"
#include "import/state/story_state.h"
#include "import/story/story_builder.h"

#include <algorithm>

namespace zk {
namespace {

// The three marks have a meaning of their own in the story's text, and a surrogate is valid only
// in a pair, so Clean handles them apart.
constexpr bool StandsAlone(char16_t unit)
{
    return unit != kStoryEndMark && unit != kObjectCharacter && unit != kParagraphMark && !IsHighSurrogate(unit) &&
           !IsLowSurrogate(unit);
}

} // namespace

bool RunOutput::CanAddText()
{
    return !formats_.run.flags.Has(RunFlag::kVanish) && fields_.AdmitContent();
}

void RunOutput::AppendText(std::u16string_view text)
{
    if (!CanAddText())
        return;
    if (formats_.run.flags.Has(RunFlag::kCaps) || !std::ranges::all_of(text, StandsAlone))
        text = Clean(text);

    // The text shrinks only by the stretch's length, so the loop needs stretches of at least one
    // unit to end.
    while (!text.empty()) {
        const std::size_t length = fonts_.ClassifyStretch(text);
        builder_.Append(text.substr(0, length));
        text.remove_prefix(length);
    }
    FlushRun();
}

// The result points into cleaned_, so it holds only until the next call.
std::u16string_view RunOutput::Clean(std::u16string_view text)
{
    const bool caps = formats_.run.flags.Has(RunFlag::kCaps);
    cleaned_.clear();
    // A surrogate pair is copied whole, and the index skips its second half. A lone surrogate or a
    // reserved mark is dropped.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (StandsAlone(text[i]))
            cleaned_ += caps ? ToUpperChar(text[i]) : text[i];
        else if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]))
            cleaned_ += text.substr(i++, 2);
    }
    return cleaned_;
}

bool RunOutput::AppendMarkChar(char16_t mark)
{
    if (!CanAddText())
        return false;
    // The mark does not pass through Clean, which would drop a reserved one.
    builder_.Append(mark);
    FlushRun();
    return true;
}

void RunOutput::FlushRun()
{
    if (builder_.HasPendingText())
        AddRun();
}

void RunOutput::FlushFinalRun()
{
    // Without pending text, a run is still added when a field is open, or when the story is empty
    // and has no run yet.
    if (builder_.HasPendingText() || openField_ || (builder_.Length() == 0 && !builder_.LastRun()))
        AddRun();
}

void RunOutput::AddRun()
{
    if (story_.closed)
        return;
    const RunAppearance appearance = maker_.MakeRunAppearance();
    builder_.AddRun({
        .font = builder_.FindOrAddFont(appearance.font),
        .baselineOffset = appearance.baselineOffset,
        .textColor = appearance.textColor,
        .backgroundColor = appearance.backgroundColor,
        .field = openField_,
        .style = styles_.HostStyleNumber(formats_.run, formats_.paragraph),
        .language = appearance.language,
        .noProofing = openField_ && formats_.run.flags.Has(RunFlag::kNoProof),
    });
}

std::optional<std::uint8_t> RunOutput::LastRunCharset() const
{
    const StoryRun* run = builder_.LastRun();
    return run ? std::optional(builder_.FontOf(*run).charset.Get()) : std::nullopt;
}

} // namespace zk
