#include "platform/code_pages.h"

#include <windows.h>

#include <utility>

namespace zk::platform {
namespace {

/// Runs one of the system's conversions twice: for the size, then for the result.
template <class Result, class Convert>
std::optional<Result> SizeAndConvert(std::size_t inputSize, std::uint32_t codePage, Convert convert)
{
    if (!HasCodePage(codePage) || !std::in_range<int>(inputSize))
        return std::nullopt;
    if (inputSize == 0)
        return Result{};
    const int size = convert(nullptr, 0);
    if (size < 1)
        return std::nullopt;
    Result result(size, 0);
    return convert(result.data(), size) == size ? std::optional(std::move(result)) : std::nullopt;
}

} // namespace

std::uint32_t AnsiCodePage()
{
    return GetACP();
}

bool HasCodePage(std::uint32_t codePage)
{
    return codePage == CP_ACP || IsValidCodePage(codePage);
}

std::optional<std::u16string> DecodeText(ByteSpan bytes, std::uint32_t codePage)
{
    return SizeAndConvert<std::u16string>(bytes.size(), codePage, [&](char16_t* out, int capacity) {
        return MultiByteToWideChar(codePage, 0, reinterpret_cast<LPCCH>(bytes.data()), static_cast<int>(bytes.size()),
                                   reinterpret_cast<LPWSTR>(out), capacity);
    });
}

std::optional<ByteBlock> EncodeText(std::u16string_view text, std::uint32_t codePage)
{
    return SizeAndConvert<ByteBlock>(text.size(), codePage, [&](std::uint8_t* out, int capacity) {
        return WideCharToMultiByte(codePage, 0, reinterpret_cast<LPCWCH>(text.data()), static_cast<int>(text.size()),
                                   reinterpret_cast<LPSTR>(out), capacity, nullptr, nullptr);
    });
}

char16_t UpperCase(char16_t unit)
{
    WCHAR letter = unit;
    CharUpperBuffW(&letter, 1);
    return letter;
}

} // namespace zk::platform
