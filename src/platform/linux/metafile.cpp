// There is no GDI to play the records, so the result draws nothing itself: readers find the picture in its comments.
#include "platform/metafile.h"

#include "platform/enhanced_metafile.h"
#include "platform/linux/little_endian.h"
#include "platform/screen.h"

#include <initializer_list>

namespace zk::platform {
namespace {

constexpr std::size_t kEmfFrameAt = 24; ///< In hundredths of a millimetre.

enum class Function : std::uint16_t {
    kEnd = 0x0000,
    kSetMapMode = 0x0103,
    kSetWindowOrigin = 0x020B,
    kSetWindowExtent = 0x020C,
    kEscape = 0x0626,
};

constexpr std::uint16_t kAnisotropic = 8;
// This size and the next are in 16-bit words, the unit in which the format counts; the sizes after
// them are in bytes.
constexpr std::size_t kHeaderWords = 9;
constexpr std::size_t kRecordHeadWords = 3;
constexpr std::size_t kChunkSize = 8192;
// Three 32-bit numbers, the checksum word, the flags and four more 32-bit numbers: 12 + 2 + 4 +
// 16.
constexpr std::size_t kCommentHeadSize = 34;
// Byte 40: the file header and the first record's head take 24 bytes; the escape number, the byte
// count and three 32-bit numbers take 16. This holds only while a comment is the first record of
// the file.
constexpr std::size_t kFirstChecksumAt = 2 * (kHeaderWords + kRecordHeadWords) + 16;

class MetafileRecorder {
public:
    void Add(Function function, ByteSpan parameters)
    {
        // A record's size includes its own head, so two numbers make a record of 5 words. The
        // parameters must have an even number of bytes, or the count would fall short of what is
        // stored.
        const auto words = static_cast<std::uint32_t>(kRecordHeadWords + parameters.size() / 2);
        AppendLong(records_, words);
        AppendWord(records_, static_cast<std::uint16_t>(function));
        records_.insert(records_.end(), parameters.begin(), parameters.end());
        largestRecord_ = std::max(largestRecord_, words);
    }

    void AddNumbers(Function function, std::initializer_list<std::int64_t> numbers)
    {
        ByteBlock parameters;
        // Coordinates are 16 bits wide here. Clamping turns 40000 into 32767, where a plain cast
        // would turn it negative.
        for (const std::int64_t number : numbers)
            AppendWord(parameters, static_cast<std::uint16_t>(std::clamp<std::int64_t>(number, INT16_MIN, INT16_MAX)));
        Add(function, parameters);
    }

    ByteBlock Finish()
    {
        constexpr std::uint16_t kInMemory = 1;
        constexpr std::uint16_t kVersion = 0x0300;
        // The closing record goes in before the header is built, because the header's total counts
        // it.
        Add(Function::kEnd, {});
        ByteBlock file;
        AppendWord(file, kInMemory);
        AppendWord(file, kHeaderWords);
        AppendWord(file, kVersion);
        AppendLong(file, static_cast<std::uint32_t>(kHeaderWords + records_.size() / 2));
        AppendWord(file, 0); // objects
        AppendLong(file, largestRecord_);
        AppendWord(file, 0); // members
        file.insert(file.end(), records_.begin(), records_.end());
        return file;
    }

private:
    ByteBlock records_;
    std::uint32_t largestRecord_ = 0;
};

/// The parameters of the escape record that carries the piece of the enhanced metafile at `offset`.
ByteBlock CommentAt(ByteSpan picture, std::size_t offset)
{
    constexpr std::uint16_t kComment = 15;
    constexpr std::uint32_t kIdentifier = 0x43464D57; // "WMFC"
    constexpr std::uint32_t kEnhancedMetafile = 1;
    constexpr std::uint32_t kVersion = 0x00010000;
    const ByteSpan chunk = Slice(picture, offset, kChunkSize);
    // Rounded up: 20000 bytes make three chunks of 8192, 8192 and 3616 bytes.
    const std::size_t chunkCount = (picture.size() + kChunkSize - 1) / kChunkSize;

    ByteBlock out;
    AppendWord(out, kComment);
    // This counts the comment's head and its data, but neither the two words before them nor the
    // padding byte at the end.
    AppendWord(out, static_cast<std::uint16_t>(kCommentHeadSize + chunk.size()));
    for (const std::uint32_t value : {kIdentifier, kEnhancedMetafile, kVersion})
        AppendLong(out, value);
    AppendWord(out, 0); // checksum
    AppendLong(out, 0); // flags
    // The third number is what remains after this chunk: 11808 for the first chunk of 20000 bytes.
    for (const std::size_t value : {chunkCount, chunk.size(), picture.size() - offset - chunk.size(), picture.size()})
        AppendLong(out, static_cast<std::uint32_t>(value));
    out.insert(out.end(), chunk.begin(), chunk.end());
    // Records consist of whole words. A full chunk is even, so only the last one can need the
    // extra zero.
    out.resize(out.size() + out.size() % 2);
    return out;
}

/// Readers trust the comments only when all words of the file add up to zero.
void StoreChecksum(ByteBlock& file)
{
    std::uint32_t checksum = 0;
    // The checksum field is still zero while the words are summed, and the even length of every
    // record keeps the second byte in range. Only the low 16 bits count: words that add up to
    // 0x1234 store 0xEDCC.
    for (std::size_t at = 0; at < file.size(); at += 2)
        checksum -= file[at] | file[at + 1] << 8;
    file[kFirstChecksumAt] = static_cast<std::uint8_t>(checksum);
    file[kFirstChecksumAt + 1] = static_cast<std::uint8_t>(checksum >> 8);
}

} // namespace

std::optional<ByteBlock> ConvertEmfToWmf(ByteSpan bytes)
{
    const auto picture = EnhancedMetafileBytes(bytes);
    if (!picture)
        return std::nullopt;

    MetafileRecorder recorder;
    // The comments come before the mapping records, since StoreChecksum writes at a fixed place
    // inside the first one.
    for (std::size_t offset = 0; offset < picture->size(); offset += kChunkSize)
        recorder.Add(Function::kEscape, CommentAt(*picture, offset));

    // As GDI does, the window is the frame in the pixels of the screen.
    const ScreenDpi dpi = GetScreenDpi();
    const auto frame = [&](std::size_t index) -> std::int64_t {
        const std::int64_t hundredths = static_cast<std::int32_t>(LongAt(*picture, kEmfFrameAt + 4 * index));
        constexpr std::int64_t kHundredths = 2540;
        const std::int64_t pixels = index % 2 == 0 ? dpi.x : dpi.y;
        // Rounds to the nearest pixel, with halves away from zero. At 96 dpi, 1000 hundredths give
        // (192000 + 2540) / 5080, which is 38.
        const std::int64_t rounded = (2 * hundredths * pixels + (hundredths < 0 ? -kHundredths : kHundredths));
        return rounded / (2 * kHundredths);
    };
    const std::int64_t left = frame(0), top = frame(1), right = frame(2), bottom = frame(3);
    recorder.AddNumbers(Function::kSetMapMode, {kAnisotropic});
    // The vertical number stands first in both window records.
    recorder.AddNumbers(Function::kSetWindowOrigin, {top, left});
    recorder.AddNumbers(Function::kSetWindowExtent, {bottom - top, right - left});

    ByteBlock file = recorder.Finish();
    // This must come last, because the sum covers the header and all the records.
    StoreChecksum(file);
    return file;
}

} // namespace zk::platform
