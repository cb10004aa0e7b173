// Reads what makes a VML shape a picture, and what makes that picture an embedded object.
#pragma once

namespace zk {

class ImageParts;
class OleObjects;
class SaxCore;
class StringList;
struct CFIShape;
struct CFObj;
struct ImportOptions;

class VmlPictureReader {
public:
    VmlPictureReader(const SaxCore& sax, const ImportOptions& options, StringList& names, ImageParts& images,
                     OleObjects& oleObjects)
        : sax_(sax), options_(options), names_(names), images_(images), oleObjects_(oleObjects)
    {
    }

    /// `v:imagedata`; only the first of a shape counts.
    void ReadImageData(CFIShape& shape);

    /// `o:OLEObject`. Of one that is linked or shown as an icon only the picture stays.
    void ReadOleObject();

private:
    bool FindImage(CFObj& record) const;

    const SaxCore& sax_;
    const ImportOptions& options_;
    StringList& names_;
    ImageParts& images_;
    OleObjects& oleObjects_;
};

} // namespace zk
