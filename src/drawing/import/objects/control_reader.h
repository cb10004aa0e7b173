// Reads the host's own controls (barcodes, charts and drawings) from the extension lists of pictures and shapes.
#pragma once

namespace zk {

struct CFObj;

class ControlReader {
public:
    /// Offered each child of an accepted `a:ext`, with the record of the object that holds the list.
    void ReadVorlixElement(CFObj&) {} // TODO(vml)
};

} // namespace zk
