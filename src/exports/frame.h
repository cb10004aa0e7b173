// The frame around every call from the host: no failure leaves it but as a result code.
#pragma once

#include "core/errors.h"
#include "platform/call_frame.h"

namespace zk {

template <class Work>
ErrorCode RunInFrame(Work&& work) noexcept
{
    ErrorCode code = ErrInternal; // It stays when the work is abandoned.
    auto call = [&] {
        try {
            work();
            code = Success;
        } catch (...) {
            code = CurrentErrorCode();
        }
    };
    platform::RunInCallFrame([](void* context) { (*static_cast<decltype(call)*>(context))(); }, &call);
    return code;
}

} // namespace zk
