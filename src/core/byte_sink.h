// How many bytes pass from one stage to the next without ever standing in memory as a whole.
#pragma once

#include "platform/bytes.h"

#include <functional>

namespace zk {

/// Receives bytes piece by piece. A piece is valid only during the call.
using ByteSink = std::function<void(ByteSpan)>;

} // namespace zk
