// Reads the host's own controls (barcodes, charts and drawings) from the extension lists of pictures and shapes.
#pragma once

#include <string_view>

namespace zk {

class ImageParts;
class PackageReader;
class SaxCore;
struct CFObj;

class ControlReader {
public:
    ControlReader(const SaxCore& sax, const PackageReader& package, ImageParts& images)
        : sax_(sax), package_(package), images_(images)
    {
    }

    /// Offered each child of an accepted `a:ext`, with the record of the object that holds the list. A control of an
    /// unknown class or version leaves the record as it is.
    void ReadVorlixElement(CFObj& record);

private:
    void LoadVorlixData(CFObj& record, std::u16string_view id);

    const SaxCore& sax_;
    const PackageReader& package_;
    ImageParts& images_;
};

} // namespace zk
