// The document's theme: the colours, fonts and drawing styles against which references are resolved.
#pragma once

#include "drawing/model/ooxml_fills.h"
#include "drawing/model/theme_refs.h"

#include <array>

namespace zk {

/// Empty until the theme part is read: every colour is then none.
class Theme {
public:
    Theme();

    DrawingColor& SlotColor(ThemeSlot slot) { return colors_[static_cast<std::size_t>(slot)]; }
    const DrawingColor& SlotColor(ThemeSlot slot) const { return colors_[static_cast<std::size_t>(slot)]; }

    /// Makes `target` a copy of `source`.
    void MapColor(ThemeSlot target, ThemeSlot source) { SlotColor(target) = SlotColor(source); }

    /// Gives the text and background slots the dark and light colours, once those are read.
    void CompleteColors();

    /// Empty when the reference names no slot or the theme has no colour for it.
    std::optional<Color> ResolveThemeColor(const ThemeColorRef& ref) const;

    /// What a drawing is painted with when its fill gives no colour.
    Color DefaultFillColor() const { return defaultFillColor_; }

    /// 0-based, in the document's font list.
    std::uint32_t FontIndex(ThemeFont font) const { return fonts_[static_cast<std::size_t>(font)]; }
    void SetFontIndex(ThemeFont font, std::uint32_t index) { fonts_[static_cast<std::size_t>(font)] = index; }
    void SetAllFonts(std::uint32_t index) { fonts_.fill(index); }

    /// The style that the `idx` of an `a:fillRef` or `a:lnRef` names; null when it names none.
    const ooxml::EG_FillProperties* FindFillStyle(std::uint32_t idx) const;
    const ooxml::CT_LineProperties* FindLineStyle(std::uint32_t idx) const;

    std::vector<ooxml::EG_FillProperties> fillStyles;
    std::vector<ooxml::EG_FillProperties> backgroundFillStyles;
    std::vector<ooxml::CT_LineProperties> lineStyles;

private:
    std::array<DrawingColor, kThemeSlotCount> colors_;
    std::array<std::uint32_t, kThemeFontCount> fonts_{};
    Color defaultFillColor_;
};

} // namespace zk
