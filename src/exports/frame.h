// The frame around every call from the host: no failure leaves it but as a result code.
#pragma once

#include "core/errors.h"
#include "platform/call_frame.h"

namespace zk {

template <class Work>
ErrorCode RunInFrame(Work&& work) noexcept
{
    const platform::CallFrame frame;
    try {
        work();
        return Success;
    } catch (...) {
        return CurrentErrorCode();
    }
}

} // namespace zk
