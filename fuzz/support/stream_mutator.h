// Changes a host document stream so that its sizes and counts stay right, and only what they frame goes wrong.
#pragma once

#include "chance.h"
#include "platform/bytes.h"

namespace zk::fuzz {

/// Changes, removes or repeats one record or text, or brings one in from `donor`. Throws when either stream cannot be
/// taken apart, or the result cannot be stored.
ByteBlock MutateStream(ByteSpan stream, ByteSpan donor, Chance& chance);

} // namespace zk::fuzz
