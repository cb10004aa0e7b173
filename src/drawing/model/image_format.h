// The picture formats that the host tells apart, and a picture's bytes with their format.
#pragma once

#include "core/stream/object_records.h"
#include "platform/bytes.h"

namespace zk {

enum class ImageFormat : std::uint8_t {
    kOther, ///< The host is given the bytes without an extension.
    kBmp,
    kDds,
    kEmf,
    kGif,
    kIcon,
    kJpeg,
    kPcx,
    kPhoto,
    kPict,
    kPng,
    kTga,
    kTiff,
    kWmf,
};

PictureExtension ExtensionOf(ImageFormat format);

struct Picture {
    SharedBytes bytes; ///< Shared by all objects that show the same part; null for no picture.
    ImageFormat format = ImageFormat::kOther;
    bool hasPlaceableHeader = false; ///< Of a Windows metafile: its bytes open with that header.

    ByteSpan Bytes() const { return bytes ? ByteSpan(*bytes) : ByteSpan(); }
};

} // namespace zk
