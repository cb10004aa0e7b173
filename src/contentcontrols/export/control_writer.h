// Finds the content controls of a story among its host fields, and writes each from its stored XML.
#pragma once

#include "contentcontrols/export/control_placement.h"
#include "contentcontrols/properties/token_list.h"
#include "contentcontrols/stored/stored_control.h"
#include "package/xml/repeating_parser.h"

#include <unordered_map>

namespace zk::exp {

class TableModel;

class ControlWriter final : public ContentControlOutput {
public:
    ControlWriter(const StoryState& state, const TableModel& tables, XmlParser& parser)
        : state_(state), tables_(tables), parser_(parser)
    {
    }

    bool ExportContentControlAt() override;
    CQevDomNode BeginContentControlOutput(CQevDomNode parent) override;
    void EndContentControlOutput() override;

private:
    void IndexBlockControls();
    bool ResumeControl();
    void PrepareNextControl();
    CoveredText TakeFieldRuns();
    bool IsControlAroundParagraphsNext() const;
    void Prepare(const ControlRange& range, const CoveredText& text, std::uint16_t fieldId);
    bool ParseStoredSdtXml(std::u16string_view xml);

    const StoryState& state_;
    const TableModel& tables_;
    RepeatingParser parser_;

    std::unordered_map<std::uint16_t, StoredControl> waiting_; ///< Of this block, by field id.
    std::size_t nextRun_ = 0;
    ExportTokenList properties_;
};

} // namespace zk::exp
