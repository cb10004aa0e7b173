#include "support/pictures.h"

#include "support/storages.h"

#include <zlib.h>

namespace zk::test {
namespace {

void Append(ByteBlock& out, const ByteBlock& bytes)
{
    out.insert(out.end(), bytes.begin(), bytes.end());
}

void AppendBigEndian(ByteBlock& out, std::uint64_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void AppendChunk(ByteBlock& file, const PngChunk& chunk)
{
    ByteBlock checked(chunk.type.begin(), chunk.type.end());
    Append(checked, chunk.data);
    AppendBigEndian(file, chunk.data.size());
    Append(file, checked);
    AppendBigEndian(file, crc32(0, checked.data(), static_cast<uInt>(checked.size())));
}

ByteBlock Compress(const ByteBlock& bytes)
{
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    ByteBlock compressed(size);
    compress(compressed.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()));
    compressed.resize(size);
    return compressed;
}

} // namespace

ByteBlock Png(const PngFormat& format, const ByteBlock& row)
{
    ByteBlock header;
    AppendBigEndian(header, format.width);
    AppendBigEndian(header, format.height);
    Append(header, {format.bitDepth, format.colorType, 0, 0, 0});

    ByteBlock rows;
    for (std::uint32_t y = 0; y < format.height; ++y) {
        rows.push_back(0); // Not filtered.
        Append(rows, row);
    }

    ByteBlock file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    AppendChunk(file, {"IHDR", header});
    for (const PngChunk& chunk : format.chunks)
        AppendChunk(file, chunk);
    AppendChunk(file, {"IDAT", Compress(rows)});
    AppendChunk(file, {"IEND", {}});
    return file;
}

ByteBlock PlaceableMetafile()
{
    // 100 by 50 units at 96 to the inch; a checksum of 0 stands for none.
    ByteBlock file{0xD7, 0xCD, 0xC6, 0x9A, 0, 0, 0, 0, 0, 0, 100, 0, 50, 0, 96, 0, 0, 0, 0, 0, 0, 0};
    Append(file, SmallMetafile());
    return file;
}

} // namespace zk::test
