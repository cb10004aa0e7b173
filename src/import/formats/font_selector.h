// Chooses, for each character, one of the run's four fonts and the charset in which the host is to show it.
#pragma once

#include "core/stream/format_records.h"
#include "import/fonts/charset_chooser.h"
#include "import/formats/format_records.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace zk {

class FontList;
class PendingRun;
class Theme;
struct CurrentFormats;
struct StoryState;

/// The outcome of the last choice, which holds for the text of the pending run.
struct FontState {
    FontIndex font = 0;
    LanguageId language = 0;
    std::optional<CharsetEntry> script; ///< Nothing before the first choice.
};

class FontSelector {
public:
    FontSelector(const StoryState& story, CurrentFormats& formats, FontList& fonts, const Theme& theme, PendingRun& run)
        : story_(story), formats_(formats), fonts_(fonts), theme_(theme), run_(run)
    {
    }

    /// Chooses for a character in the current run format. When font, charset or language change, the pending run is
    /// flushed first.
    void ClassifyFontSlot(char16_t unit);

    /// Chooses for the first character of a text that is not empty. Returns for how many units, at least one, that
    /// choice holds, so that they need not be asked about.
    std::size_t ClassifyStretch(std::u16string_view text);

    /// Chooses as for plain text, after the run format has changed.
    void RecomputeFontSlot() { ClassifyFontSlot(u' '); }

    /// Adds a symbol as a run of its own, in the given font and size (half-points) or else the run's.
    void InsertSymbolCharacter(char16_t unit, std::optional<FontIndex> font, std::optional<std::int32_t> size = {});

    const FontState& State() const { return state_; }
    void RestoreState(const FontState& state) { state_ = state; }
    void ResetState() { state_ = {}; }

    /// The chosen font as the font list has it, but with the chosen charset where it has none of its own.
    HostFont CurrentFont() const;

private:
    FontIndex FontOfSlot(FontSlot slot) const;
    FontSlot SlotFor(char16_t unit) const;
    CharsetEntry ScriptFor(char16_t unit, const FontState& choice);
    CharsetEntry AdjustForDirection(char16_t unit, const CharsetEntry& script, LanguageId language) const;

    const StoryState& story_;
    CurrentFormats& formats_;
    FontList& fonts_;
    const Theme& theme_;
    PendingRun& run_;
    CharsetChooser charsets_;
    FontState state_;
};

} // namespace zk
