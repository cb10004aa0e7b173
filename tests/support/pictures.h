// Picture files for tests, written byte by byte.
#pragma once

#include "platform/bytes.h"

#include <string>

namespace zk::test {

struct PngChunk {
    std::string type;
    ByteBlock data;
};

struct PngFormat {
    std::uint32_t width = 1;
    std::uint32_t height = 1;
    std::uint8_t bitDepth = 8;
    std::uint8_t colorType = 0;     ///< Grey.
    std::vector<PngChunk> chunks{}; ///< Those before the pixels.
};

/// A PNG file all of whose rows are `row`.
ByteBlock Png(const PngFormat& format, const ByteBlock& row);

/// SmallMetafile behind a placeable header.
ByteBlock PlaceableMetafile();

/// A baseline JPEG of one mid-grey block of 8 by 8 pixels.
ByteBlock Jpeg();

/// A GIF of one white pixel.
ByteBlock Gif();

} // namespace zk::test
