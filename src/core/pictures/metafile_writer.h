// Records a Windows metafile as bytes, without the help of the system.
#pragma once

#include "platform/bytes.h"

#include <cstdint>
#include <initializer_list>

namespace zk {

enum class MetafileFunction : std::uint16_t {
    kEnd = 0x0000,
    kSetStretchBltMode = 0x0107,
    kSetWindowOrg = 0x020B,
    kSetWindowExt = 0x020C,
    kRectangle = 0x041B,
    kStretchDib = 0x0F43,
};

class MetafileWriter {
public:
    /// Begins with a window of that size at the origin.
    MetafileWriter(std::int16_t width, std::int16_t height);

    /// The parameters come in their stored order, which is mostly the reverse of the call's; `data` follows them.
    void Record(MetafileFunction function, std::initializer_list<std::int16_t> parameters, ByteSpan data = {});

    ByteBlock Finish() &&;

private:
    ByteBlock bytes_;
    std::uint32_t largestRecord_ = 0;
};

} // namespace zk
