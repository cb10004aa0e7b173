#include "drawing/import/drawing_import.h"

#include "drawing/import/objects/image_parts.h"
#include "drawing/import/objects/shape_builder.h"
#include "drawing/import/paint/color_reader.h"
#include "drawing/import/paint/fill_reader.h"
#include "drawing/import/paint/line_reader.h"
#include "drawing/import/paint/theme_reader.h"
#include "import/import_readers.h"

namespace zk {
namespace {

/// Owns and wires the readers.
class DrawingReaders final : public DrawingImport {
public:
    explicit DrawingReaders(ImportReaders& import) : import_(import) {}

    void LoadThemePart() override { theme_.LoadThemePart(); }
    void BeginDrawing() override {}         // TODO(shapes)
    void ReadObjectAttributes() override {} // TODO(vml)
    void BeginVmlPicture() override {}      // TODO(vml)

private:
    ImportReaders& import_;
    ColorReader colors_{import_.sax, import_.theme};
    FillReader fills_{import_.sax, colors_};
    LineReader lines_{import_.sax, fills_};
    ThemeReader theme_{import_.sax, import_.package, import_.fontList, import_.theme, colors_, fills_, lines_};
    ImageParts images_{import_.package, import_.links};
    ShapeBuilder shapes_{import_.story, import_.sections, import_.settings, import_.document.names, import_.builder};
};

} // namespace

std::unique_ptr<DrawingImport> MakeDrawingImport(ImportReaders& import)
{
    return std::make_unique<DrawingReaders>(import);
}

} // namespace zk
