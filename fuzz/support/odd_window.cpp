#include "odd_window.h"

namespace zk::fuzz {

OddWindow::OddWindow(unsigned seed)
    : chance_(seed),
      window_([this](std::uint32_t message, std::uintptr_t, void* record) { return Answer(message, record); },
              {AnyLength(), AnyLength()})
{
}

std::intptr_t OddWindow::Answer(std::uint32_t message, void* record)
{
    if (chance_.OneIn(5))
        return 0;
    if (message == QZ_MSG_MEASURE_TEXT)
        *static_cast<QZ_Rect*>(record) = {AnyLength(), AnyLength(), AnyLength(), AnyLength()};
    else if (message == QZ_MSG_GET_NEEDED_SIZE)
        *static_cast<QZ_Size*>(record) = {AnyLength(), AnyLength()};
    else if (message == QZ_MSG_GET_MIN_MAX_INFO)
        static_cast<QZ_MinMaxInfo*>(record)->minTrackSize = {AnyLength(), AnyLength()};
    return 1;
}

std::int32_t OddWindow::AnyLength()
{
    static constexpr std::int32_t kLengths[] = {0, 0, 1, -1, 240, 1440, 9000, 32767, 70000, INT32_MAX, INT32_MIN};
    return chance_.AnyOf(kLengths);
}

} // namespace zk::fuzz
