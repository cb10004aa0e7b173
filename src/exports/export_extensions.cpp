#include "exports/export_extensions.h"

#include "contentcontrols/export/control_writer.h"

namespace zk {
namespace {

// TODO(objexport): replace with the real one.
class NoObjects final : public exp::ObjectExport, exp::StoryObjects {
    void WriteAllObjectParts() override {}
    StoryObjects& BodyObjects() override { return *this; }
    StoryObjects& HeaderFooterObjects(std::size_t, HeaderFooterSlot) override { return *this; }
    void WriteAnchoredObjects(exp::ObjectSite&, CQevDomNode, std::size_t, std::uint32_t, std::uint32_t) override {}
    void WriteInlineObject(exp::ObjectSite&, CQevDomNode, std::size_t, std::size_t) override {}
};

} // namespace

std::unique_ptr<exp::ObjectExport> FilterExportExtensions::MakeObjectExport(const exp::HostDocument& /*document*/,
                                                                            const exp::SectionList& /*sections*/,
                                                                            exp::PackageParts& /*parts*/)
{
    return std::make_unique<NoObjects>();
}

std::unique_ptr<exp::ContentControlOutput>
FilterExportExtensions::MakeContentControlOutput(const exp::StoryState& state, const exp::TableModel& tables)
{
    return std::make_unique<exp::ControlWriter>(state, tables, parser_);
}

} // namespace zk
