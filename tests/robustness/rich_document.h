// One small document that has a little of everything, and a way to compare what becomes of it.
#pragma once

#include "platform/bytes.h"

#include <map>
#include <string>

namespace zk::test {

ByteBlock RichDocument();

/// The entries of a package, without the numbers of its relationship ids, which differ from one export to the next.
std::map<std::string, std::string> ComparableParts(ByteSpan package);

} // namespace zk::test
