/*
 * Inflates and deflates raw streams through zlib, and computes checksums. Output goes into a block
 * that grows while zlib reports no room left; the write position is derived from the stream's
 * running total, so it survives a reallocation. A Compressor is used in the order Begin, any
 * number of Write calls, Finish, and can then begin again with the same zlib state and buffer.
 */
#include "package/zip/compression.h"

#include "core/byte_writer.h"
#include "core/narrow.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <memory>

namespace zk {
namespace {

// A negative number asks zlib for raw deflate data, without its header and checksum; 15 stands for
// a window of 32 KiB.
constexpr int kRawWindowBits = -15;
constexpr int kMemoryLevel = 8;
constexpr std::uint64_t kOutputStep = 16 * 1024;

/// Few parts inflate to more than this multiple of their stored size, so few need their buffer to grow.
constexpr std::uint64_t kUsualRatio = 32;

using StreamEnder = std::unique_ptr<z_stream, int (*)(z_stream*)>;

z_stream StreamOver(ByteSpan input)
{
    z_stream stream{};
    stream.next_in = input.data();
    stream.avail_in = Narrow<uInt>(input.size());
    return stream;
}

void RequireReady(int status)
{
    Require(status == Z_OK, status == Z_MEM_ERROR ? ErrOutOfMemory : ErrInternal);
}

// Resizing may move the block, so `next_out` is set anew each time. This needs a `total_out` that
// counts from the start of `out`.
void GrowOutput(z_stream& stream, ByteBlock& out, std::uint64_t size)
{
    out.resize(Narrow<std::size_t>(size, ErrOutOfMemory));
    stream.next_out = out.data() + stream.total_out;
    stream.avail_out = Saturate<uInt>(out.size() - stream.total_out);
}

} // namespace

std::optional<ByteBlock> Decompress(ByteSpan deflated, std::uint32_t size)
{
    z_stream stream = StreamOver(deflated);
    RequireReady(inflateInit2(&stream, kRawWindowBits));
    const StreamEnder ender(&stream, inflateEnd);

    const std::uint64_t limit = std::uint64_t{size} + 1; // The spare byte shows a stream that goes on.
    // The added one keeps the first buffer from being empty when there is no input.
    std::uint64_t room = kUsualRatio * (deflated.size() + std::uint64_t{1});
    ByteBlock out;
    int status = Z_OK;
    // The zeroed stream has no room, which starts the loop. For 100 stored bytes and a size of
    // 10000 the buffer grows to 3232, 6464 and at last 10001 bytes. Room left over with Z_OK means
    // that the input ran out before the stream ended, so another turn would not help.
    for (; status == Z_OK && stream.avail_out == 0 && out.size() < limit; room *= 2) {
        GrowOutput(stream, out, std::min(room, limit));
        status = inflate(&stream, Z_NO_FLUSH);
    }

    if (status == Z_MEM_ERROR)
        ThrowBadAlloc();
    // A stream that is cut off, damaged, or longer or shorter than `size` gives no result; only a
    // lack of memory is raised.
    if (status != Z_STREAM_END || stream.total_out != size)
        return std::nullopt;
    out.resize(size);
    return out;
}

// zlib's state points back to its z_stream, which therefore lives on the heap, at an address that
// does not change.
Compressor::Compressor() : stream_(std::make_unique<z_stream>())
{
    RequireReady(deflateInit2(stream_.get(), Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawWindowBits, kMemoryLevel,
                              Z_DEFAULT_STRATEGY));
}

Compressor::~Compressor()
{
    deflateEnd(stream_.get());
}

void Compressor::Begin()
{
    RequireReady(deflateReset(stream_.get()));
    // Must follow the reset, which sets `total_out` to zero and so puts the output at the start of
    // the block.
    GrowOutput(*stream_, out_, kOutputStep);
}

void Compressor::Write(ByteSpan bytes)
{
    stream_->next_in = bytes.data();
    stream_->avail_in = Narrow<uInt>(bytes.size(), ErrWrite);
    // deflate may stop with input left when the output is full; Deflate then makes room and the
    // loop goes on.
    while (stream_->avail_in > 0)
        Require(Deflate(Z_NO_FLUSH) == Z_OK, ErrWrite);
}

ByteBlock Compressor::Finish()
{
    int status = Z_OK;
    // Z_OK means that the output filled up before the end was written, so the call is repeated
    // until Z_STREAM_END.
    while (status == Z_OK)
        status = Deflate(Z_FINISH);
    Require(status == Z_STREAM_END, ErrWrite);
    // Copies just the bytes written, and leaves `out_` in place for the next Begin.
    return {out_.data(), stream_->next_out};
}

int Compressor::Deflate(int flush)
{
    if (stream_->avail_out == 0)
        GrowOutput(*stream_, out_, out_.size() + kOutputStep);
    return deflate(stream_.get(), flush);
}

// Wraps bytes in stored deflate blocks, none of them marked as last, so a further block has to
// follow to end the stream. The output stops at a byte boundary. Empty input gives no block at
// all.
ByteBlock StoreUnfinished(ByteSpan bytes)
{
    // The head of a block, three bits, is followed by bits that fill its byte, then the length and its complement.
    constexpr std::uint8_t kStoredNotLast = 0;
    // The length field has 16 bits, so 70000 bytes become pieces of 65535 and 4465, each behind a
    // head of 5 bytes: 70010 in total.
    constexpr std::size_t kMostStored = UINT16_MAX;
    ByteBlock blocks;
    ByteWriter out(blocks);
    for (std::size_t at = 0; at < bytes.size(); at += kMostStored) {
        const ByteSpan piece = bytes.subspan(at, std::min(kMostStored, bytes.size() - at));
        const auto length = static_cast<std::uint16_t>(piece.size());
        out.Write(U8{kStoredNotLast});
        out.Write(U16{length});
        out.Write(U16{static_cast<std::uint16_t>(~length)});
        out.WriteBytes(piece);
    }
    return blocks;
}

// Continues the checksum `before` over more bytes, so data can be handled piece by piece; 0 starts
// a new one.
std::uint32_t Crc32(ByteSpan bytes, std::uint32_t before)
{
    // zlib takes a null pointer as a request for the initial value.
    return bytes.empty() ? before : static_cast<std::uint32_t>(crc32(before, bytes.data(), Narrow<uInt>(bytes.size())));
}

// Gives the checksum of two stretches joined together from their own checksums, without reading
// the bytes again. Only the size of the second is needed.
std::uint32_t Crc32OfBoth(std::uint32_t first, std::uint32_t second, std::uint64_t secondSize)
{
    return static_cast<std::uint32_t>(crc32_combine(first, second, Narrow<z_off_t>(secondSize, ErrWrite)));
}

} // namespace zk
