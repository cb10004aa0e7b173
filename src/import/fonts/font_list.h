// The fonts that a document names. Runs refer to them by position, and entries are only ever appended.
#pragma once

#include "core/stream/format_records.h"
#include "core/text/charsets.h"
#include "import/fonts/run_fonts.h"
#include "platform/fonts.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

inline constexpr std::u16string_view kDefaultFace = u"Times New Roman";

struct FontEntry {
    /// A regular 10-point font of that face, cut to 31 units.
    explicit FontEntry(std::u16string_view face);

    Charset FontCharset() const { return static_cast<Charset>(font.charset.Get()); }
    void SetCharset(Charset charset) { font.charset = static_cast<std::uint8_t>(charset); }

    /// A signature counts only when it names both Unicode ranges and code pages.
    bool HasSignature() const;

    HostFont font;
    platform::FontSignature signature;
};

/// Face names are compared by their first 31 units, whatever the case of A to Z.
class FontList {
public:
    const FontEntry& operator[](FontIndex index) const { return fonts_[index].entry; }

    /// Corrects the entry and appends it, even when its face is there already.
    FontIndex AppendFontEntry(FontEntry entry);

    /// The entry of the same face and charset, which learns the pitch and family if it has none; else a new one.
    FontIndex AddPendingFont(const FontEntry& entry);

    /// The first entry of that face; else a new one.
    FontIndex FindOrAddFontByName(std::u16string_view face);

    /// The font for a symbol: among the entries of that face, one with the symbol charset is as good as one with the
    /// charset that the face is known for.
    FontIndex AddFontByName(std::u16string_view face);

    /// Adds the font of text that names none. Until then the list may be empty.
    void AddDefaultFont();
    FontIndex DefaultFont() const { return defaultFont_; }

    /// The code-page bits of the font's signature; 0 when it has none. A font that the document does not describe is
    /// looked up in the system, once, and only when this is asked.
    std::uint32_t CoveredCodePages(FontIndex index);

private:
    struct Font {
        FontEntry entry;
        bool probed = false;
    };

    /// The first entry of each charset in which a face occurs, in the order of the list.
    using FaceEntries = std::vector<FontIndex>;

    const FaceEntries* FindFace(std::u16string_view face) const;
    std::optional<FontIndex> FindCharset(const FaceEntries& entries, Charset charset) const;

    std::vector<Font> fonts_;
    std::map<std::u16string, FaceEntries, std::less<>> faces_;
    std::map<std::u16string, FontIndex, std::less<>> renamed_; ///< Faces that were asked for and corrected to others.
    FontIndex defaultFont_ = 0;
};

} // namespace zk
