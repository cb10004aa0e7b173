/*
 * Makes the two writers that an export plugs in, one for drawing objects and one for content
 * controls, and gives the caller ownership of each.
 */
#include "exports/export_extensions.h"

#include "contentcontrols/export/control_writer.h"
#include "drawing/export/drawing_export.h"

namespace zk {

std::unique_ptr<exp::ObjectExport> FilterExportExtensions::MakeObjectExport(const exp::HostDocument& document,
                                                                            const exp::SectionList& sections,
                                                                            exp::PackageParts& parts)
{
    return exp::MakeDrawingExport(document, sections, parts);
}

std::unique_ptr<exp::ContentControlOutput>
FilterExportExtensions::MakeContentControlOutput(const exp::StoryState& state, const exp::TableModel& tables)
{
    // Each call makes a new writer, but all of them are given the same parser_.
    return std::make_unique<exp::ControlWriter>(state, tables, parser_);
}

} // namespace zk
