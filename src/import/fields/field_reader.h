// Reads simple and complex fields and hyperlinks.
#pragma once

#include "import/state/seams.h"
#include "package/xml/sax_core.h"

namespace zk {

// TODO(fields): all bodies. Until then a field leaves its result as text.
class FieldReader final : public FieldGate {
public:
    FieldReader(SaxCore& sax, ContentDispatch& content) : sax_(sax), content_(content) {}

    bool AdmitContent() override { return true; }

    // Start handlers.
    void OnFldChar() {}
    void OnInstrText() {}
    void OnFldSimple() { sax_.PushChildHandler({&content_, &ContentDispatch::DispatchParagraphContent}); }
    void ImportHyperlink() { sax_.PushChildHandler({&content_, &ContentDispatch::DispatchParagraphContent}); }
    void OnPageNumber() {} ///< w:pgNum

    /// Makes the marker run of a bookmark again in the current run format.
    void RestyleBookmarkCarrierRun() {}

    /// At the end of a story: forgets the open fields without closing them.
    void ClearFieldStack() {}

private:
    SaxCore& sax_;
    ContentDispatch& content_;
};

} // namespace zk
