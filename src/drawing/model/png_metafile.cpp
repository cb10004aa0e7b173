#include "drawing/model/png_metafile.h"

#include "core/byte_writer.h"
#include "core/pictures/metafile_writer.h"
#include "package/zip/compression.h"

#include <png.h>

#include <algorithm>
#include <vector>

namespace zk {
namespace {

constexpr std::int32_t kDefaultPixelsPerMetre = 3780; // 96 to the inch.
constexpr int kByteBits = 8;
constexpr int kMaxChannel = 255;

/// A presentation is only a preview, and the object is kept without one.
constexpr std::uint64_t kMaxImageSize = 256 << 20;

/// The colours that Windows reserves, which are those of a device context's default palette.
constexpr Color kDefaultPalette[] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000,
                                     0xC0C0C0, 0xC0DCC0, 0xF0CAA6, 0xF0FBFF, 0xA4A0A0, 0x808080, 0x0000FF,
                                     0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

/// Evenly from black to white.
std::vector<Color> Greys(int count)
{
    std::vector<Color> colors;
    for (int i = 0; i < count; ++i) {
        const auto level = static_cast<std::uint8_t>(i * kMaxChannel / (count - 1));
        colors.push_back(MakeColor(level, level, level));
    }
    return colors;
}

std::vector<Color> CreateHalftonePalette()
{
    constexpr int kGreys = 20;
    constexpr int kLevels = 6;
    constexpr std::size_t kSize = 256;
    const auto level = [](int step) { return static_cast<std::uint8_t>(step % kLevels * kMaxChannel / (kLevels - 1)); };

    std::vector<Color> colors = Greys(kGreys);
    for (int i = 0; i < kLevels * kLevels * kLevels; ++i)
        colors.push_back(MakeColor(level(i / (kLevels * kLevels)), level(i / kLevels), level(i)));
    colors.resize(kSize, kBlack);
    return colors;
}

/// libpng reports an error by a long jump, so the two functions that let it read hold nothing that needs destroying.
class PngDecoder {
public:
    explicit PngDecoder(ByteSpan bytes)
        : rest_(bytes),
          png_(png_create_read_struct_2(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning, this, Allocate, Free)),
          info_(png_create_info_struct(png_))
    {
    }
    ~PngDecoder() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngDecoder(const PngDecoder&) = delete;
    PngDecoder& operator=(const PngDecoder&) = delete;

    /// Reads up to the pixels, and asks for them in the form that a bitmap has.
    bool ReadHeader()
    {
        if (!info_)
            return false;
        if (setjmp(png_jmpbuf(png_)))
            return false;
        const std::uint64_t fileSize = rest_.size();
        png_set_read_fn(png_, this, ReadPngFromMemory);
        png_set_user_limits(png_, INT16_MAX, INT16_MAX);
        SkipAncillaryChunks();
        png_read_info(png_, info_);
        // A file that claims more pixels does not hold them.
        if (std::uint64_t{png_get_rowbytes(png_, info_)} * Height() > fileSize * kMaxCompression)
            return false;

        sourceDepth_ = std::min<int>(png_get_bit_depth(png_, info_), kByteBits);
        png_set_strip_alpha(png_);
        png_set_strip_16(png_);
        png_set_bgr(png_);
        if (sourceDepth_ == 2)
            png_set_packing(png_);
        png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);
        return true;
    }

    bool ReadRows(png_bytepp rows)
    {
        if (setjmp(png_jmpbuf(png_)))
            return false;
        png_read_image(png_, rows);
        png_read_end(png_, nullptr);
        return true;
    }

    /// libpng reports a lack of memory as it reports a damaged file, or not at all.
    void RequireNoShortage() const { Require(!outOfMemory_, ErrOutOfMemory); }

    std::int16_t Width() const { return static_cast<std::int16_t>(png_get_image_width(png_, info_)); }
    std::int16_t Height() const { return static_cast<std::int16_t>(png_get_image_height(png_, info_)); }

    /// The rows of a bitmap are filled up to whole 32-bit words.
    std::size_t Stride() const { return (png_get_rowbytes(png_, info_) + 3) / 4 * 4; }

    /// Empty for a picture in true colour.
    std::vector<Color> ColorTable() const
    {
        const int type = png_get_color_type(png_, info_);
        if (type == PNG_COLOR_TYPE_GRAY)
            return Greys(1 << sourceDepth_);
        png_colorp entries = nullptr;
        int count = 0;
        if (type == PNG_COLOR_TYPE_PALETTE)
            png_get_PLTE(png_, info_, &entries, &count);
        std::vector<Color> colors;
        for (const png_color& entry : std::span(entries, static_cast<std::size_t>(count)))
            colors.push_back(MakeColor(entry.red, entry.green, entry.blue));
        return colors;
    }

    /// All but the size of the image and of its colour table.
    BitmapHeader Header() const
    {
        BitmapHeader header;
        header.size = std::uint32_t{sizeof(header)};
        header.width = Width();
        header.height = -Height();
        header.planes = 1;
        header.bitCount = static_cast<std::uint16_t>(png_get_bit_depth(png_, info_) * png_get_channels(png_, info_));
        const auto x = static_cast<std::int32_t>(png_get_x_pixels_per_meter(png_, info_));
        const auto y = static_cast<std::int32_t>(png_get_y_pixels_per_meter(png_, info_));
        header.yPixelsPerMetre = y > 0 ? y : kDefaultPixelsPerMetre;
        header.xPixelsPerMetre = x > 0 && y > 0 ? x : header.yPixelsPerMetre.Get();
        return header;
    }

private:
    [[noreturn]] static void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    static void OnWarning(png_structp, png_const_charp) {}

    static void* Allocate(png_structp png, png_alloc_size_t size)
    {
        void* block = operator new(size, std::nothrow);
        static_cast<PngDecoder*>(png_get_mem_ptr(png))->outOfMemory_ |= !block;
        return block;
    }

    static void Free(png_structp, void* block) { operator delete(block); }

    static void ReadPngFromMemory(png_structp png, png_bytep target, std::size_t size)
    {
        ByteSpan& rest = static_cast<PngDecoder*>(png_get_io_ptr(png))->rest_;
        if (size > rest.size())
            png_error(png, "truncated");
        std::copy_n(rest.begin(), size, target);
        rest = rest.subspan(size);
    }

    /// Texts and colour profiles would be inflated for nothing. Only the resolution is wanted.
    void SkipAncillaryChunks()
    {
        constexpr int kAllChunks = -1;
        static constexpr png_byte kResolution[] = "pHYs";
        png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, kAllChunks);
        png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_AS_DEFAULT, kResolution, 1);
    }

    ByteSpan rest_;
    bool outOfMemory_ = false;
    png_structp png_;
    png_infop info_;
    int sourceDepth_ = kByteBits;
};

/// The packed bitmap, with its rows from the top.
std::optional<ByteBlock> ReadBitmap(PngDecoder& decoder, std::span<const Color> colors, Budget& budget)
{
    const std::uint64_t imageSize = std::uint64_t{decoder.Stride()} * static_cast<std::uint64_t>(decoder.Height());
    if (imageSize > kMaxImageSize || !budget.SpendIfAmple(imageSize))
        return std::nullopt;

    BitmapHeader header = decoder.Header();
    header.imageSize = static_cast<std::uint32_t>(imageSize);
    header.colorsUsed = static_cast<std::uint32_t>(colors.size());

    ByteBlock bitmap;
    ByteWriter out(bitmap);
    out.Write(header);
    for (const Color color : colors)
        out.Write(SwapRedAndBlue(color));
    const std::size_t firstRow = out.Position();
    out.WriteZeros(header.imageSize);

    std::vector<png_bytep> rows;
    for (std::size_t offset = firstRow; offset < bitmap.size(); offset += decoder.Stride())
        rows.push_back(&bitmap[offset]);
    if (!decoder.ReadRows(rows.data()))
        return std::nullopt;
    return bitmap;
}

} // namespace

std::optional<ByteBlock> PngToMetafile(ByteSpan png, Budget& budget)
{
    PngDecoder decoder(png);
    const bool hasHeader = decoder.ReadHeader();
    decoder.RequireNoShortage();
    if (!hasHeader)
        return std::nullopt;
    const std::vector<Color> colors = decoder.ColorTable();
    const auto bitmap = ReadBitmap(decoder, colors, budget);
    decoder.RequireNoShortage();
    if (!bitmap)
        return std::nullopt;

    MetafileWriter metafile;
    metafile.SetColorOnColorStretching();
    metafile.SelectPalette(colors.size() >= 2 ? colors : CreateHalftonePalette());
    metafile.Record(MetafileFunction::kRealizePalette, {});
    metafile.SetWindow(decoder.Width(), decoder.Height());
    metafile.DrawBitmap(*bitmap, decoder.Width(), decoder.Height());
    metafile.SelectPalette(kDefaultPalette);
    return std::move(metafile).Finish();
}

} // namespace zk
