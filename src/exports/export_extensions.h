// Plugs the writers of drawing objects and content controls into an export.
#pragma once

#include "export/story/extensions.h"
#include "package/xml/xml_parser.h"

namespace zk {

class FilterExportExtensions final : public exp::ExportExtensions {
public:
    std::unique_ptr<exp::ObjectExport> MakeObjectExport(const exp::HostDocument& document,
                                                        const exp::SectionList& sections,
                                                        exp::PackageParts& parts) override;

    std::unique_ptr<exp::ContentControlOutput> MakeContentControlOutput(const exp::StoryState& state,
                                                                        const exp::TableModel& tables) override;

private:
    XmlParser parser_; ///< Serves all the stored XML of the export.
};

} // namespace zk
