// The export of pictures, shapes, text frames and embedded objects, as the story writer gets it.
#pragma once

#include "export/story/extensions.h"

#include <memory>

namespace zk::exp {

std::unique_ptr<ObjectExport> MakeDrawingExport(const HostDocument& document, const SectionList& sections,
                                                PackageParts& parts);

} // namespace zk::exp
