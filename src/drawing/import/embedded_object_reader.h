// Reads `w:object`: an embedded object together with the drawing or VML shape that shows it.
#pragma once

namespace zk {

class DrawingReader;
class ImageParts;
class OleObjects;
class SaxCore;
class ShapeBuilder;
class VmlReader;
struct ImportOptions;

class EmbeddedObjectReader {
public:
    EmbeddedObjectReader(SaxCore& sax, const ImportOptions& options, ShapeBuilder& shapes, ImageParts& images,
                         OleObjects& oleObjects, DrawingReader& drawings, VmlReader& vml)
        : sax_(sax), options_(options), shapes_(shapes), images_(images), oleObjects_(oleObjects), drawings_(drawings),
          vml_(vml)
    {
    }

    /// The start handler of `w:object`.
    void ReadObjectAttributes();

private:
    void ReadObjectChild();
    void ReadObjectEmbed();

    SaxCore& sax_;
    const ImportOptions& options_;
    ShapeBuilder& shapes_;
    ImageParts& images_;
    OleObjects& oleObjects_;
    DrawingReader& drawings_;
    VmlReader& vml_;
};

} // namespace zk
