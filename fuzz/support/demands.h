// What the fuzzers ask of a conversion beyond that it ends. A demand that is not met ends the process.
#pragma once

#include "platform/bytes.h"

#include <string_view>

namespace zk::fuzz {

void Demand(bool holds, std::string_view otherwise);

/// Every XML part is well-formed, and every part that the main document relates to is there.
void DemandSoundPackage(ByteSpan archive);

} // namespace zk::fuzz
