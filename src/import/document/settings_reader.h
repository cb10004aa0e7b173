// Reads the settings part: protection, tab and page options, compatibility switches and the theme's colour mapping.
#pragma once

namespace zk {

class PackageReader;
class SaxCore;
class Theme;
struct DocumentProtection;
struct DocumentSettings;

class SettingsReader {
public:
    SettingsReader(SaxCore& sax, PackageReader& package, DocumentSettings& settings, DocumentProtection& protection,
                   Theme& theme)
        : sax_(sax), package_(package), settings_(settings), protection_(protection), theme_(theme)
    {
    }

    /// The theme must have been read.
    void LoadSettingsPart();

private:
    void OnSettingsRoot();
    void OnSetting();
    void OnCompatSetting();
    void SetDefaultTabStop();
    void ReadColorMapping();
    void ReadDocumentProtection();
    void ReadHostProtection();

    SaxCore& sax_;
    PackageReader& package_;
    DocumentSettings& settings_;
    DocumentProtection& protection_;
    Theme& theme_;
};

} // namespace zk
