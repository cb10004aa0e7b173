// Asks the system about a font that is new to the list: its proper name, its other names and what it covers.
#pragma once

#include "export/fonts/family_names.h"
#include "export/fonts/font_list.h"

namespace zk::exp {

class FontResolver {
public:
    FontResolver(FontList& list, const HostFont& font);

    /// Appends an entry, unless the font turns out to be listed under another name. Either way its name is known to the
    /// list afterwards.
    FontIndex ResolveFont();

private:
    void Describe(const platform::FontFacts& facts, const std::vector<FontNameRecord>& names, bool isTrueType);
    void ChooseCharset(const platform::FontFacts& facts, const std::vector<FontNameRecord>& names);
    void AddFurtherNames(std::vector<FontNameRecord> names);
    std::optional<platform::FontFacts> Select(std::u16string_view face, Charset charset) const;

    FontList& list_;
    const HostFont& font_;
    const std::u16string name_;
    const FontIndex newIndex_;
    ExportFont entry_;
};

} // namespace zk::exp
