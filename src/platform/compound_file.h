// The compound file of an embedded object and the picture cached in it. No server is started and nothing is run.
#pragma once

#include "platform/bytes.h"

#include <array>
#include <optional>
#include <string>

namespace zk::platform {

/// The picture that stands for an embedded object while its server is not running.
struct Presentation {
    ByteSpan metafile;      ///< A Windows metafile without a placeable header.
    std::int32_t width = 0; ///< In hundredths of a millimetre, as is the height.
    std::int32_t height = 0;
};

/// A copy of the compound file with the presentation in its cache; nothing when that cannot be made.
std::optional<ByteBlock> AddPresentation(ByteSpan storage, const Presentation& presentation);

struct StorageFacts {
    std::array<std::uint8_t, 16> classId{};
    std::u16string progId; ///< Empty when the class has none that is known.
    ByteBlock metafile;    ///< The cached Windows metafile, without a placeable header; may be empty.
    ByteBlock bitmap;      ///< Where there is no metafile, the cached device-independent bitmap; may be empty.
};

/// Nothing when the bytes do not open as a compound file.
std::optional<StorageFacts> InspectStorage(ByteSpan storage);

} // namespace zk::platform
