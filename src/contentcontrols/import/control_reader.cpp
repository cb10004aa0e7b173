#include "contentcontrols/import/control_reader.h"

#include "import/import_readers.h"
#include "package/xml/names.h"

namespace zk {
namespace {

class ControlReader final : public ContentControlImport {
public:
    ControlReader(SaxCore& sax, ContentDispatch& content) : sax_(sax), content_(content) {}

    // TODO(lead): keep the control as a host field, through ImportReaders::hostFields and keptFields.
    void BeginContentControl(ContentControlLevel level) override
    {
        sax_.PushChildHandler([this, level] { OnControlChild(level); });
    }

    bool ForceEndContentControl() override { return false; }

private:
    void OnControlChild(ContentControlLevel level)
    {
        if (sax_.Element().Transitional() == w::sdtContent)
            sax_.PushChildHandler([this, level] { Dispatch(level); });
    }

    void Dispatch(ContentControlLevel level)
    {
        switch (level) {
        case ContentControlLevel::kCell: return content_.DispatchRowContent();
        case ContentControlLevel::kRun: return content_.DispatchParagraphContent();
        case ContentControlLevel::kBlock: return content_.DispatchBlockContent();
        case ContentControlLevel::kRow: return content_.DispatchTableContent();
        }
    }

    SaxCore& sax_;
    ContentDispatch& content_;
};

} // namespace

std::unique_ptr<ContentControlImport> MakeContentControlImport(ImportReaders& import)
{
    return std::make_unique<ControlReader>(import.sax, import.content);
}

} // namespace zk
