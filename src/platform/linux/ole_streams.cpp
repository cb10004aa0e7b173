/*
 * Reads the program id and the cached picture from an object's streams, and builds a presentation
 * stream around a Windows metafile. The readers step over counted fields, so each offset depends
 * on the counts before it. A stream that ends early does not stop them, because LongAt and Slice
 * give zeros or fewer bytes there. Offsets have 64 bits, so that adding 32-bit counts cannot wrap.
 */
#include "platform/linux/ole_streams.h"

#include "platform/linux/little_endian.h"

namespace zk::platform {
namespace {

constexpr std::uint32_t kStandardFormat = 0xFFFFFFFF;
constexpr std::uint32_t kStandardMacFormat = 0xFFFFFFFE;
constexpr std::uint32_t kMetafileFormat = 3;
constexpr std::uint32_t kBitmapFormat = 8;
constexpr std::uint32_t kContentAspect = 1;
constexpr std::uint64_t kLong = sizeof(std::uint32_t);

/// A clipboard format is a marker and a number, or a counted name.
std::uint64_t SkipClipboardFormat(ByteSpan stream, std::uint64_t at)
{
    const std::uint32_t marker = LongAt(stream, at);
    // A marker of 0 takes 4 bytes in all, a standard format 8, and a name of 5 bytes 9.
    return at + kLong + (marker == kStandardFormat || marker == kStandardMacFormat ? kLong : marker);
}

} // namespace

std::u16string ReadProgId(ByteSpan stream)
{
    constexpr std::uint64_t kUserTypeAt = 28;
    constexpr std::uint32_t kLongestProgId = 40; // with its terminator
    // The user type is a counted text, and the clipboard format follows it: with a count of 10,
    // the format begins at byte 42.
    const std::uint64_t at = SkipClipboardFormat(stream, kUserTypeAt + kLong + LongAt(stream, kUserTypeAt));
    const std::uint32_t length = LongAt(stream, at);
    if (length > kLongestProgId)
        return {};
    const ByteSpan text = Slice(stream, at + kLong, length);
    // Each byte becomes one UTF-16 unit, and the first zero byte ends the name even if the count
    // goes further.
    return {text.begin(), std::ranges::find(text, 0)};
}

void ReadPresentationStream(ByteSpan stream, StorageFacts& facts)
{
    const std::uint32_t format = LongAt(stream, kLong);
    if (LongAt(stream, 0) != kStandardFormat || (format != kMetafileFormat && format != kBitmapFormat))
        return;

    // The target device counts its own size. Aspect, index, flags, a spare word, width and height follow.
    const std::uint64_t aspectAt = 2 * kLong + LongAt(stream, 2 * kLong);
    // With no target device its size is 4, which puts the aspect at byte 12 and the picture's size
    // at byte 36.
    const std::uint64_t sizeAt = aspectAt + 6 * kLong;
    const std::uint32_t size = LongAt(stream, sizeAt);
    const ByteSpan data = Slice(stream, sizeAt + kLong, size);

    ByteBlock& picture = format == kMetafileFormat ? facts.metafile : facts.bitmap;
    // A picture cut short by the end of the stream is left out, and the first one found of each
    // format stays.
    if (LongAt(stream, aspectAt) == kContentAspect && data.size() == size && picture.empty())
        picture.assign(data.begin(), data.end());
}

ByteBlock MakePresentationStream(const Presentation& presentation)
{
    // The size counts its own four bytes, so this value means that nothing follows it.
    constexpr std::uint32_t kNoTargetDevice = kLong;
    constexpr std::uint32_t kWholeObject = 0xFFFFFFFF;
    constexpr std::uint32_t kForceBuiltIn = 0x10;
    constexpr std::size_t kClosingZeros = 18;

    ByteBlock stream;
    // The order must match the offsets in ReadPresentationStream; the final zero is the spare
    // word.
    for (const std::uint32_t value :
         {kStandardFormat, kMetafileFormat, kNoTargetDevice, kContentAspect, kWholeObject, kForceBuiltIn, 0u})
        AppendLong(stream, value);
    AppendLong(stream, presentation.width);
    AppendLong(stream, presentation.height);
    AppendLong(stream, static_cast<std::uint32_t>(presentation.metafile.size()));
    stream.insert(stream.end(), presentation.metafile.begin(), presentation.metafile.end());
    stream.resize(stream.size() + kClosingZeros);
    return stream;
}

} // namespace zk::platform
