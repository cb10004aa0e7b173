// What the system needs set up around a call from the host.
#pragma once

namespace zk::platform {

/// While it lives, the thread may use the platform's services, and on Windows a hardware fault in the filter's own
/// code becomes a C++ exception. On Linux there is nothing to set up: signal handlers belong to the host.
class CallFrame {
public:
    CallFrame() noexcept;
    ~CallFrame(); // NOLINT(performance-trivially-destructible): only one back end has nothing to undo

    CallFrame(const CallFrame&) = delete;
    CallFrame& operator=(const CallFrame&) = delete;

private:
    [[maybe_unused]] void* faultHandler_ = nullptr;
    [[maybe_unused]] bool joinedApartment_ = false;
};

} // namespace zk::platform
