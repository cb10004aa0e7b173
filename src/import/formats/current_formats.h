// The formats in force where the import is reading.
#pragma once

#include "core/stream/format_records.h"
#include "import/formats/format_records.h"

namespace zk {

struct CurrentFormats {
    ParagraphFormat paragraph;
    CharFormat run;

    CharFormat baseRun; ///< What each run of the paragraph starts from.
    CharFormat markRun; ///< Of the paragraph mark, while the paragraph's state says that it has a format of its own.

    /// What `paragraph` becomes in the stream. Its list label is set apart from the rest, and lasts until it is reset.
    HostParagraphFormat hostParagraph;
};

} // namespace zk
