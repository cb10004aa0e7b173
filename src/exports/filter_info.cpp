/*
 * Answers a host's query with one constant record, cut to the size that the host states in the
 * first four bytes of its own.
 */
#include "platform/memory_probe.h"
#include "qz/filter.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr FilterInfo kFilterInfo{.size = sizeof(FilterInfo),
                                 .interfaceVersion = QZ_INTERFACE_VERSION,
                                 .oldestInterfaceVersion = QZ_INTERFACE_VERSION,
                                 .traits = {1, 4, 0x0020007F},
                                 .revision = 300};

} // namespace

void QZ_CALL GetFilterInfo(FilterInfo* info)
{
    // The caller's record may be shorter than ours, so it is only touched as bytes.
    FilterInfo answer = kFilterInfo;
    std::uint32_t room = 0;
    if (zk::platform::IsBadReadRange(info, sizeof room))
        return;
    std::memcpy(&room, info, sizeof room);

    // Room for 26 bytes gets the first 26, room for 100 the whole record of 56. With less than
    // four, not even the size fits, and nothing is written.
    answer.size = std::min<std::uint32_t>(room, sizeof answer);
    if (answer.size >= sizeof room && !zk::platform::IsBadWriteRange(info, answer.size))
        std::memcpy(info, &answer, answer.size);
}
