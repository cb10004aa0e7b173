/*
 * Converts between 8-bit text and UTF-16 through ICU converters, which are opened by name for each
 * call and closed when it returns. DecodeText and EncodeText both go through SizeAndConvert, which
 * measures first and then fills a buffer of that size. An unknown code page or an oversized input
 * yields nothing, while exhausted memory is thrown as std::bad_alloc.
 */
#include "platform/code_pages.h"

#include "platform/linux/test_settings.h"

#include <unicode/uchar.h>
#include <unicode/ucnv.h>

#include <new>
#include <optional>
#include <utility>

namespace zk::platform {
namespace {

using Converter = std::unique_ptr<UConverter, decltype(&ucnv_close)>;

std::string ConverterName(std::uint32_t codePage)
{
    switch (codePage) {
    case 0: return "windows-" + std::to_string(AnsiCodePage()); // Linux has no 8-bit code page of its own.
    case 10000: return "macintosh";
    default: return "windows-" + std::to_string(codePage);
    }
}

bool Succeeded(UErrorCode status)
{
    if (status == U_MEMORY_ALLOCATION_ERROR)
        throw std::bad_alloc();
    // Warnings count as success too. SizeAndConvert relies on that: its buffer has no room for a
    // terminator, which ICU reports as a warning.
    return U_SUCCESS(status);
}

/// Null for an unknown code page, and for UTF-16, which is no 8-bit text.
Converter Open(std::uint32_t codePage)
{
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(ConverterName(codePage).c_str(), &status), ucnv_close);
    // The shortest character decides, so a code page that mixes one and two bytes, such as 932,
    // passes.
    if (!Succeeded(status) || ucnv_getMinCharSize(converter.get()) != 1)
        converter.reset();
    return converter;
}

/// Runs one of ICU's conversions twice: for the size, then for the result.
template <class Result, class Convert>
std::optional<Result> SizeAndConvert(Convert convert)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t size = convert(nullptr, 0, status);
    // With no buffer to write to, a result that is not empty is reported as an overflow, so that
    // error is the expected answer here. Empty input succeeds with size 0.
    if (status != U_BUFFER_OVERFLOW_ERROR && !Succeeded(status))
        return std::nullopt;

    Result result(size, 0);
    status = U_ZERO_ERROR;
    convert(result.data(), size, status);
    return Succeeded(status) ? std::optional(std::move(result)) : std::nullopt;
}

} // namespace

/// Windows-1252, unless a test names another in QZ_TEST_ANSI_CODE_PAGE, to compare the filter with one that runs on a
/// system of that code page.
std::uint32_t AnsiCodePage()
{
    static const std::uint32_t codePage = [] {
        constexpr std::uint32_t kWestern = 1252;
        const std::optional<std::uint32_t> named = NumberOfTestSetting("QZ_TEST_ANSI_CODE_PAGE");
        return named && Open(*named) ? *named : kWestern;
    }();
    return codePage;
}

bool HasCodePage(std::uint32_t codePage)
{
    return Open(codePage) != nullptr;
}

std::optional<std::u16string> DecodeText(ByteSpan bytes, std::uint32_t codePage)
{
    const Converter converter = Open(codePage);
    // ICU takes lengths as 32-bit signed numbers, so a longer input is refused before the casts
    // below could cut its length.
    if (!converter || !std::in_range<std::int32_t>(bytes.size()))
        return std::nullopt;
    return SizeAndConvert<std::u16string>([&](char16_t* out, std::int32_t capacity, UErrorCode& status) {
        return ucnv_toUChars(converter.get(), out, capacity, reinterpret_cast<const char*>(bytes.data()),
                             static_cast<std::int32_t>(bytes.size()), &status);
    });
}

std::optional<ByteBlock> EncodeText(std::u16string_view text, std::uint32_t codePage)
{
    const Converter converter = Open(codePage);
    if (!converter || !std::in_range<std::int32_t>(text.size()))
        return std::nullopt;
    UErrorCode setUp = U_ZERO_ERROR;
    // A character that the code page lacks becomes a question mark. Fallback lets ICU use the
    // approximate mappings of its tables before it resorts to that.
    ucnv_setSubstString(converter.get(), u"?", 1, &setUp);
    ucnv_setFallback(converter.get(), true);
    if (!Succeeded(setUp))
        return std::nullopt;
    return SizeAndConvert<ByteBlock>([&](std::uint8_t* out, std::int32_t capacity, UErrorCode& status) {
        return ucnv_fromUChars(converter.get(), reinterpret_cast<char*>(out), capacity, text.data(),
                               static_cast<std::int32_t>(text.size()), &status);
    });
}

char16_t UpperCase(char16_t unit)
{
    const UChar32 upper = u_toupper(unit);
    // The mapping is from one character to one, so a sharp s, whose capital is two letters, stays
    // as it is. So does a unit whose capital would need a surrogate pair.
    return U_IS_BMP(upper) ? static_cast<char16_t>(upper) : unit;
}

} // namespace zk::platform
