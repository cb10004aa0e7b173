// A few made-up fonts that stand in for the installed ones, so that tests give one result on every machine.
#pragma once

#include "platform/fonts.h"

#include <vector>

namespace zk::test {

/// Knows its fonts by face, ignoring case; any other request gets the first font as a substitute.
class FixedFonts final : public platform::FontProvider {
public:
    explicit FixedFonts(std::vector<platform::FontFacts> fonts) : fonts_(std::move(fonts)) {}

    std::optional<platform::FontFacts> Select(const platform::FontRequest& request) const override;
    std::uint16_t UserLanguage() const override;

private:
    std::vector<platform::FontFacts> fonts_;
};

/// Lets conversions see other fonts for as long as it lives.
class ScopedFonts {
public:
    explicit ScopedFonts(const platform::FontProvider& provider);
    ScopedFonts(const ScopedFonts&) = delete;
    ScopedFonts& operator=(const ScopedFonts&) = delete;
    ~ScopedFonts();

private:
    const platform::FontProvider& previous_;
};

/// Unless a test has chosen fonts of its own, lets conversions see "Arial" and "Times New Roman" (European scripts,
/// Hebrew and Arabic), "Courier New" (the same, fixed pitch), "Symbol" and "Wingdings" (symbols) and "MS Mincho"
/// (Japanese), and no others.
void UseFixedFonts();

} // namespace zk::test
