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

/// A JPEG marker segment: its length counts itself.
void AppendSegment(ByteBlock& file, std::uint8_t marker, const ByteBlock& data)
{
    const auto length = static_cast<std::uint16_t>(data.size() + 2);
    Append(file, {0xFF, marker, static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)});
    Append(file, data);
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

ByteBlock Jpeg()
{
    ByteBlock quantisation{0}; // Table 0 of 8-bit steps, all of them 1.
    quantisation.resize(1 + 64, 1);
    // One 8 by 8 component, sampled once, quantised by table 0.
    const ByteBlock frame{8, 0, 8, 0, 8, 1, 1, 0x11, 0};
    // Each table has one code of one bit: size 0 for the DC table, end of block for the AC one.
    ByteBlock dcTable(1 + 16 + 1), acTable(1 + 16 + 1);
    dcTable[1] = 1;
    acTable[0] = 0x10;
    acTable[1] = 1;
    // The one component with tables 0, spectral selection 0 to 63.
    const ByteBlock scan{1, 1, 0, 0, 63, 0};

    ByteBlock file{0xFF, 0xD8};
    AppendSegment(file, 0xDB, quantisation);
    AppendSegment(file, 0xC0, frame);
    AppendSegment(file, 0xC4, dcTable);
    AppendSegment(file, 0xC4, acTable);
    AppendSegment(file, 0xDA, scan);
    // No difference from level 128 and the end of the block, padded with ones.
    Append(file, {0x3F, 0xFF, 0xD9});
    return file;
}

ByteBlock Gif()
{
    return {'G',  'I',  'F',  '8',  '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, // A colour table of two entries.
            0xFF, 0xFF, 0xFF, 0,    0,   0,                           // White and black.
            0x2C, 0,    0,    0,    0,   1,   0, 1, 0, 0,             // The image, at 0, 0, of 1 by 1.
            2,    2,    0x44, 0x01, 0,                                // Codes of 3 bits: clear, colour 0, end.
            0x3B};
}

} // namespace zk::test
