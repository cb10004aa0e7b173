#include "core/pictures/metafile_writer.h"

#include "core/byte_writer.h"
#include "core/narrow.h"

#include <algorithm>

namespace zk {
namespace {

/// A metafile counts its sizes in 16-bit words.
constexpr std::size_t kWordSize = 2;

struct MetafileHeader {
    U16 type = 1; ///< In memory.
    U16 headerWords = 9;
    U16 version = 0x0300;
    U32 words;
    U16 objectCount;
    U32 largestRecordWords;
    U16 unused;
};
static_assert(sizeof(MetafileHeader) == 18);

struct RecordHead {
    U32 words;
    Stored<MetafileFunction> function;
};
static_assert(sizeof(RecordHead) == 6);

} // namespace

MetafileWriter::MetafileWriter(std::int16_t width, std::int16_t height) : bytes_(sizeof(MetafileHeader))
{
    Record(MetafileFunction::kSetWindowOrg, {0, 0});
    Record(MetafileFunction::kSetWindowExt, {height, width});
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
    ByteWriter(bytes_).Patch(0, MetafileHeader{.words = words, .largestRecordWords = largestRecord_});
    return std::move(bytes_);
}

} // namespace zk
