// The few binary fixtures of tests/data.
#pragma once

#include "platform/bytes.h"

#include <string>

namespace zk::test {

ByteBlock ReadDataFile(const std::string& name);

} // namespace zk::test
