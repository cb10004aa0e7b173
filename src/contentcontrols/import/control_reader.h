// Plugs the reader of content controls into an import.
#pragma once

#include "import/state/seams.h"

#include <memory>

namespace zk {

struct ImportReaders;

std::unique_ptr<ContentControlImport> MakeContentControlImport(ImportReaders& import);

} // namespace zk
