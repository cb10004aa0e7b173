#include "platform/call_frame.h"

namespace zk::platform {

CallFrame::CallFrame() noexcept = default;
CallFrame::~CallFrame() = default;

} // namespace zk::platform
