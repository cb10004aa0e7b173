/*
 * Calls the work directly; an exception that leaves it ends the process.
 */
#include "platform/call_frame.h"

namespace zk::platform {

void RunInCallFrame(void (*work)(void* context), void* context) noexcept
{
    work(context);
}

} // namespace zk::platform
