// What the system needs set up around a call from the host.
#pragma once

namespace zk::platform {

/// Runs `work`, which lets no exception out, on a thread that is ready to use the platform's services.
///
/// On Windows a hardware fault in the filter's own code becomes a C++ exception. Any other fault that nobody handles
/// abandons `work` where it stands, without unwinding it, and this function returns. On Linux there is nothing to set
/// up: signal handlers belong to the host.
void RunInCallFrame(void (*work)(void* context), void* context) noexcept;

} // namespace zk::platform
