/*
 * Constructs the readers of themes and drawings for one import and forwards the import's four
 * entry points to them. A single object owns the readers, because they work on the same import
 * state and are handed references to one another. Control enters through the theme, DrawingML, VML
 * or embedded-object reader; the last three share one ShapeBuilder and one OleObjects. The order
 * of the members is the order of wiring, so a reader stands below those it is given.
 */
#include "drawing/import/drawing_import.h"

#include "drawing/import/drawingml/drawing_reader.h"
#include "drawing/import/drawingml/graphic_finisher.h"
#include "drawing/import/drawingml/graphic_reader.h"
#include "drawing/import/drawingml/identity_reader.h"
#include "drawing/import/drawingml/shape_properties_reader.h"
#include "drawing/import/drawingml/shape_style_reader.h"
#include "drawing/import/embedded_object_reader.h"
#include "drawing/import/objects/control_reader.h"
#include "drawing/import/objects/image_parts.h"
#include "drawing/import/objects/inline_placer.h"
#include "drawing/import/objects/ole_objects.h"
#include "drawing/import/objects/shape_builder.h"
#include "drawing/import/paint/color_reader.h"
#include "drawing/import/paint/fill_reader.h"
#include "drawing/import/paint/line_reader.h"
#include "drawing/import/paint/theme_reader.h"
#include "drawing/import/vml/vml_attributes.h"
#include "drawing/import/vml/vml_picture_reader.h"
#include "drawing/import/vml/vml_reader.h"
#include "drawing/import/vml/vml_shape_reader.h"
#include "import/import_readers.h"

namespace zk {
namespace {

/// Owns and wires the readers.
class DrawingReaders final : public DrawingImport {
public:
    // The default initializers of the members do the wiring. The import must outlive this object,
    // which refers to it and does not copy it.
    explicit DrawingReaders(ImportReaders& import) : import_(import) {}

    void LoadThemePart() override { theme_.LoadThemePart(); }
    void BeginDrawing() override { drawings_.BeginDrawing(); }
    void ReadObjectAttributes() override { embeddedObjects_.ReadObjectAttributes(); }
    void BeginVmlPicture() override { vml_.BeginVmlPicture(); }

private:
    // Members are initialized in the order of declaration, so this one has to come first. Moving a
    // reader above one that it is given would pass on an object whose lifetime has not begun.
    ImportReaders& import_;
    ColorReader colors_{import_.sax, import_.theme};
    FillReader fills_{import_.sax, colors_};
    LineReader lines_{import_.sax, fills_};
    ThemeReader theme_{import_.sax, import_.package, import_.fontList, import_.theme, colors_, fills_, lines_};
    ImageParts images_{import_.package, import_.links};
    // Both DrawingML and VML build through this instance, so the current shape that one reader
    // begins is the one that the next reader finds.
    ShapeBuilder shapes_{import_.story,          import_.sections, import_.settings,
                         import_.document.names, import_.builder,  import_.document.budget};
    OleObjects oleObjects_;
    InlinePlacer inlinePlacer_{import_.builder, import_.runs, import_.hostFields};
    ControlReader controls_{import_.sax, import_.package, images_};

    IdentityReader identities_{import_.sax, import_.package, import_.links, import_.document.names};
    ShapePropertiesReader shapeProperties_{import_.sax, fills_, lines_};
    ShapeStyleReader shapeStyles_{import_.sax, import_.theme, colors_, import_.document.budget};
    // Declared before graphics_, which is given it.
    GraphicFinisher finisher_{import_.theme, import_.builder, shapes_,      identities_,
                              images_,       oleObjects_,     inlinePlacer_};
    GraphicReader graphics_{import_.sax,  shapes_, identities_, shapeProperties_,
                            shapeStyles_, fills_,  controls_,   finisher_};
    DrawingReader drawings_{import_.sax, import_.story, shapes_, identities_, graphics_};

    VmlAttributeReader vmlAttributes_{import_.sax, import_.options, import_.document.names};
    VmlPictureReader vmlPictures_{import_.sax, import_.options, import_.document.names, images_, oleObjects_};
    VmlShapeReader vmlShapes_{import_.sax, shapes_, vmlAttributes_, vmlPictures_};
    VmlReader vml_{import_.sax, import_.story, import_.builder, import_.document, shapes_,
                   oleObjects_, inlinePlacer_, vmlShapes_,      vmlPictures_};

    // Comes last because it is given the complete readers of both formats.
    EmbeddedObjectReader embeddedObjects_{import_.sax, import_.options, shapes_, images_, oleObjects_, drawings_, vml_};
};

} // namespace

std::unique_ptr<DrawingImport> MakeDrawingImport(ImportReaders& import)
{
    return std::make_unique<DrawingReaders>(import);
}

} // namespace zk
