#include "drawing/import/drawing_import.h"

#include "import/import_readers.h"

namespace zk {
namespace {

/// Owns and wires the readers.
class DrawingReaders final : public DrawingImport {
public:
    explicit DrawingReaders(ImportReaders& import) : import_(import) {}

    void LoadThemePart() override { import_.theme.SetAllFonts(import_.fontList.DefaultFont()); } // TODO(objects)
    void BeginDrawing() override {}         // TODO(shapes)
    void ReadObjectAttributes() override {} // TODO(vml)
    void BeginVmlPicture() override {}      // TODO(vml)

private:
    ImportReaders& import_;
};

} // namespace

std::unique_ptr<DrawingImport> MakeDrawingImport(ImportReaders& import)
{
    return std::make_unique<DrawingReaders>(import);
}

} // namespace zk
