// Plugs the readers of the theme and of drawing objects into an import.
#pragma once

#include "import/state/seams.h"

#include <memory>

namespace zk {

struct ImportReaders;

std::unique_ptr<DrawingImport> MakeDrawingImport(ImportReaders& import);

} // namespace zk
