// One export: it owns and wires the writers, and has them write the package's parts in their order.
#pragma once

#include "export/document/story_parts.h"
#include "export/document/styles_part.h"
#include "export/formats/style_sheet.h"
#include "export/parts/package_parts.h"
#include "export/story/story_writer.h"

#include <memory>

namespace zk {

class CExport {
public:
    /// Reads and checks the host document stream, which must stay in place. `settings` may be null.
    CExport(ByteSpan stream, const HostSettings* settings, exp::ExportExtensions& extensions);

    /// The finished package. To be called once.
    SavedArchive RunExport();

private:
    exp::HostDocument document_;
    const exp::SectionList sections_{document_};
    exp::StyleSheet styles_{document_.text.docData};

    Budget budget_;
    exp::PackageParts parts_{budget_};
    exp::FontList fonts_{document_.deviceContext};
    exp::RunPropertiesWriter runProperties_{fonts_};
    exp::Numbering numbering_{fonts_, styles_};
    exp::MarkRegistry marks_{budget_};
    exp::StylesWriter stylesWriter_{document_, styles_, fonts_, numbering_, runProperties_};

    const exp::StoryServices services_;
    const std::unique_ptr<exp::ObjectExport> objects_;
    exp::StoryPartsWriter stories_{services_, sections_, *objects_, parts_, budget_};
};

} // namespace zk
