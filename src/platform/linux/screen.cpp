// No display is asked: a document converts the same on a desktop and on a server.
#include "platform/screen.h"

#include "platform/linux/test_settings.h"

#include <array>
#include <optional>
#include <utility>

namespace zk::platform {
namespace {

constexpr std::nullopt_t kUnused = std::nullopt;

/// The colours of Windows' default theme, by their COLOR_ index.
constexpr std::array<std::optional<std::uint32_t>, 31> kDefaultColors = {
    0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, // 0: scroll bar
    0x000000, 0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xD77800, 0xFFFFFF, 0xF0F0F0, // 8: window text
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000, // 16: button shadow
    0xE1FFFF, kUnused,  0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xD77800, 0xF0F0F0,           // 24: tooltip background
};

} // namespace

/// The resolution is 96 dpi, unless a test names another in QZ_TEST_SCREEN_DPI, to compare the filter with one that
/// runs on such a screen.
ScreenDpi GetScreenDpi()
{
    constexpr std::uint32_t kHighest = 4800;
    const std::optional<std::uint32_t> dpi = NumberOfTestSetting("QZ_TEST_SCREEN_DPI");
    if (!dpi || *dpi > kHighest)
        return {};
    return {static_cast<std::int32_t>(*dpi), static_cast<std::int32_t>(*dpi)};
}

std::optional<std::uint32_t> SystemColor(int index)
{
    return index >= 0 && std::cmp_less(index, kDefaultColors.size()) ? kDefaultColors[index] : std::nullopt;
}

} // namespace zk::platform
