/*
 * Runs one export from the host stream to the saved archive. The order of the parts matters:
 * styles come before the stories, headers and footers before the body, and numbering before the
 * font table, because styles and numbering share the font list. The settings read the marks, so
 * they follow the stories.
 */
#include "export/export.h"

#include "export/document/font_table_part.h"
#include "export/document/property_parts.h"
#include "export/document/settings_part.h"

namespace zk {
namespace {

constexpr std::uint64_t kBudgetPerByte = 2;

} // namespace

CExport::CExport(ByteSpan stream, const HostSettings* settings, exp::ExportExtensions& extensions)
    : document_(exp::SetupExportDocument(stream, settings)), services_{document_,  styles_, fonts_,    runProperties_,
                                                                       numbering_, marks_,  extensions},
      objects_(extensions.MakeObjectExport(document_, sections_, parts_))
{
    // The work allowed grows with the input: a stream of 1000 bytes grants 2000 units, from which
    // the size of the headers and footers is taken at once.
    budget_.Grant(stream.size() * kBudgetPerByte);
    budget_.Spend(sections_.SizeOfHeadersFooters());
}

SavedArchive CExport::RunExport()
{
    WriteCoreProperties(parts_, document_.properties);
    WriteAppProperties(parts_, document_.properties);
    WriteCustomProperties(parts_, document_.properties);
    stylesWriter_.WriteStylesPart(parts_);
    objects_->WriteAllObjectParts();
    stories_.WriteHeadersFooters();
    stories_.WriteBody();
    numbering_.WriteNumberingPart(parts_);
    WriteFontTable(parts_, fonts_);
    WriteSettings(parts_, document_, sections_, marks_);
    document_.text.blocks.clear(); // Saving is where an export needs the most memory.
    return parts_.Package().SavePackage();
}

} // namespace zk
