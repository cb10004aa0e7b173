#include "core/pictures/metafile_writer.h"

#include "core/byte_writer.h"
#include "core/narrow.h"

#include <algorithm>

namespace zk {
namespace {

/// A metafile counts its sizes in 16-bit words.
constexpr std::size_t kWordSize = 2;

struct RecordHead {
    U32 words;
    Stored<MetafileFunction> function;
};
static_assert(sizeof(RecordHead) == 6);

} // namespace

MetafileWriter::MetafileWriter() : bytes_(sizeof(MetafileHeader)) {}

void MetafileWriter::SetWindow(std::int16_t width, std::int16_t height)
{
    Record(MetafileFunction::kSetWindowOrg, {0, 0});
    Record(MetafileFunction::kSetWindowExt, {height, width});
}

void MetafileWriter::SetColorOnColorStretching()
{
    constexpr std::int16_t kColorOnColor = 3;
    Record(MetafileFunction::kSetStretchBltMode, {kColorOnColor});
}

void MetafileWriter::SelectPalette(std::span<const Color> colors)
{
    constexpr std::int16_t kPaletteVersion = 0x300;
    Record(MetafileFunction::kCreatePalette, {kPaletteVersion, Narrow<std::int16_t>(colors.size())},
           BytesOfArray(colors));
    Record(MetafileFunction::kSelectPalette, {objectCount_++});
}

void MetafileWriter::DrawBitmap(ByteSpan dib, std::int16_t width, std::int16_t height)
{
    constexpr std::int16_t kSourceCopyLow = 0x0020;
    constexpr std::int16_t kSourceCopyHigh = 0x00CC;
    constexpr std::int16_t kRgbColors = 0;
    Record(MetafileFunction::kStretchDib,
           {kSourceCopyLow, kSourceCopyHigh, kRgbColors, height, width, 0, 0, height, width, 0, 0}, dib);
}

void MetafileWriter::Record(MetafileFunction function, std::initializer_list<std::int16_t> parameters, ByteSpan data)
{
    const std::size_t padding = data.size() % kWordSize;
    const auto words =
        Narrow<std::uint32_t>(parameters.size() + (sizeof(RecordHead) + data.size() + padding) / kWordSize);
    largestRecord_ = std::max(largestRecord_, words);

    ByteWriter out(bytes_);
    out.Write(RecordHead{words, function});
    out.WriteArray(parameters);
    out.WriteBytes(data);
    out.WriteZeros(padding);
}

ByteBlock MetafileWriter::Finish() &&
{
    Record(MetafileFunction::kEnd, {});
    const auto words = Narrow<std::uint32_t>(bytes_.size() / kWordSize);
    ByteWriter(bytes_).Patch(
        0, MetafileHeader{.words = words, .objectCount = objectCount_, .largestRecordWords = largestRecord_});
    return std::move(bytes_);
}

} // namespace zk
