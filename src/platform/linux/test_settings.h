// Settings that only tests give the Linux back end, to compare it with Windows on a system other than its own.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace zk::platform {

/// The whole positive number that the environment variable `name` holds; nothing without one.
inline std::optional<std::uint32_t> NumberOfTestSetting(const char* name)
{
    const char* const setting = std::getenv(name);
    if (!setting)
        return std::nullopt;
    const std::string_view text(setting);
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number == 0)
        return std::nullopt;
    return number;
}

} // namespace zk::platform
