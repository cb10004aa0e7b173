// Records a Windows metafile as bytes, without the help of the system.
#pragma once

#include "core/stored.h"
#include "core/values/color.h"
#include "platform/bytes.h"

#include <cstdint>
#include <initializer_list>

namespace zk {

enum class BitmapCompression : std::uint32_t { kNone = 0, kBitFields = 3 };

/// Opens a device-independent bitmap; its colour table and its rows follow.
struct BitmapHeader {
    U32 size;
    I32 width;
    I32 height; ///< Negative when the rows run from the top.
    U16 planes;
    U16 bitCount;
    Stored<BitmapCompression> compression;
    U32 imageSize;
    I32 xPixelsPerMetre;
    I32 yPixelsPerMetre;
    U32 colorsUsed;
    U32 colorsImportant;
};
static_assert(sizeof(BitmapHeader) == 40);

enum class MetafileType : std::uint16_t { kInMemory = 1, kOnDisk = 2 };

/// Opens the records of every metafile, after the placeable header where there is one.
struct MetafileHeader {
    static constexpr std::uint16_t kHeaderWords = 9;
    static constexpr std::uint16_t kFirstVersion = 0x0100;
    static constexpr std::uint16_t kVersion = 0x0300; ///< With device-independent bitmaps.

    Stored<MetafileType> type = MetafileType::kInMemory;
    U16 headerWords = kHeaderWords;
    U16 version = kVersion;
    U32 words;
    I16 objectCount;
    U32 largestRecordWords;
    U16 unused;
};
static_assert(sizeof(MetafileHeader) == 18);

enum class MetafileFunction : std::uint16_t {
    kEnd = 0x0000,
    kRealizePalette = 0x0035,
    kCreatePalette = 0x00F7,
    kSetStretchBltMode = 0x0107,
    kSetWindowOrg = 0x020B,
    kSetWindowExt = 0x020C,
    kSelectPalette = 0x0234,
    kRectangle = 0x041B,
    kStretchDib = 0x0F43,
};

class MetafileWriter {
public:
    MetafileWriter();

    /// A window of that size at the origin.
    void SetWindow(std::int16_t width, std::int16_t height);

    void SetColorOnColorStretching();

    /// Creates a palette of up to 256 colours and selects it.
    void SelectPalette(std::span<const Color> colors);

    /// Draws the whole of a packed bitmap of that size at the origin.
    void DrawBitmap(ByteSpan dib, std::int16_t width, std::int16_t height);

    /// The parameters come in their stored order, which is mostly the reverse of the call's; `data` follows them.
    void Record(MetafileFunction function, std::initializer_list<std::int16_t> parameters, ByteSpan data = {});

    ByteBlock Finish() &&;

private:
    ByteBlock bytes_;
    std::uint32_t largestRecord_ = 0;
    std::int16_t objectCount_ = 0;
};

} // namespace zk
