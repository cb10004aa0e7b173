// Reads the theme part: its colour scheme, its major and minor fonts, and its fill and line styles.
#pragma once

#include "drawing/model/theme_refs.h"

namespace zk {

class ColorReader;
class FillReader;
class FontList;
class LineReader;
class PackageReader;
class SaxCore;
class Theme;

class ThemeReader {
public:
    ThemeReader(SaxCore& sax, PackageReader& package, FontList& fonts, Theme& theme, ColorReader& colors,
                FillReader& fills, LineReader& lines)
        : sax_(sax), package_(package), fonts_(fonts), theme_(theme), colors_(colors), fills_(fills), lines_(lines)
    {
    }

    /// The font table must have been read: a theme font that is not given is the default font.
    void LoadThemePart();

private:
    void ReadThemeRoot();
    void ReadThemeChild();
    void ReadThemeElements();
    void ReadColorScheme();
    void ReadFontScheme();
    void ReadFontCollection(bool major);
    void ReadThemeFont(ThemeFont slot);
    void ReadFormatScheme();
    void AddFillStyle();
    void AddBackgroundFillStyle();
    void AddLineStyle();

    SaxCore& sax_;
    PackageReader& package_;
    FontList& fonts_;
    Theme& theme_;
    ColorReader& colors_;
    FillReader& fills_;
    LineReader& lines_;
};

} // namespace zk
