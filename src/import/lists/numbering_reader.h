// Reads the numbering part.
#pragma once

namespace zk {

class NumberingReader {
public:
    void LoadNumberingPart() {} // TODO(lists)
};

} // namespace zk
