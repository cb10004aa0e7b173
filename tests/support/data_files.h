// The few binary fixtures of tests/data, and the files in which the tests leave their inputs to the fuzzers.
#pragma once

#include "platform/bytes.h"

#include <string>

namespace zk::test {

ByteBlock ReadDataFile(const std::string& name);

/// Writes the input into the folder that the environment variable QZ_KEEP_INPUTS names, if it is set.
void KeepInput(ByteSpan input, const std::string& extension);

} // namespace zk::test
