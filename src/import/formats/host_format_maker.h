// Turns the current formats into the records that the host stores.
#pragma once

#include "core/stream/format_records.h"
#include "import/formats/format_records.h"

namespace zk {

class FontSelector;
class SectionList;
class Theme;
struct CurrentFormats;
struct DocumentSettings;
struct StoryState;

struct RunAppearance {
    HostFont font;
    std::int16_t baselineOffset = 0; ///< Twips; positive raises.
    Color textColor = kHostAutoColor;
    Color backgroundColor = kHostNoColor;
    LanguageId language = 0; ///< 0 when none is stated.
};

/// Whether text in the automatic colour has to be white on this background. False for the marks that are no colour.
bool IsDarkColor(Color background);

class HostFormatMaker {
public:
    HostFormatMaker(const StoryState& story, const SectionList& sections, const DocumentSettings& settings,
                    const Theme& theme, CurrentFormats& formats, const FontSelector& fonts);

    /// Makes the host paragraph format from the current paragraph format. The list label stays.
    void MapParagraphFormat();

    /// The same for the alignment alone.
    void MapAlignment();

    /// For the current run format, in the font that was chosen last.
    RunAppearance MakeRunAppearance() const;

    /// The one colour that the host shows for a shading; `fallback` when it shows none.
    Color ResolveShadingColor(const ShadingRecord& shading, Color fallback) const;

private:
    void MapSpacing();
    void MapTabStops();

    const StoryState& story_;
    const SectionList& sections_;
    const DocumentSettings& settings_;
    const Theme& theme_;
    CurrentFormats& formats_;
    const FontSelector& fonts_;
    Color windowTextColor_;
};

} // namespace zk
