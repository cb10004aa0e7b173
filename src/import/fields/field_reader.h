// Reads simple and complex fields and hyperlinks.
#pragma once

#include "core/fields/form_field_data.h"
#include "import/fields/field_stack.h"
#include "import/fields/unended_fields.h"
#include "import/state/seams.h"

#include <optional>
#include <string>

namespace zk {

class FieldInterpreter;
class FontSelector;
class PageFields;
class RunOutput;
class SaxCore;

class FieldReader final : public FieldGate {
public:
    FieldReader(SaxCore& sax, const KeptFields& kept, HostFields& hostFields, FieldInterpreter& interpreter,
                PageFields& pages, FontSelector& fonts, RunOutput& runs, ContentDispatch& content)
        : sax_(sax), hostFields_(hostFields), interpreter_(interpreter), pages_(pages), fonts_(fonts), runs_(runs),
          content_(content), stack_(kept, hostFields)
    {
    }

    bool AdmitContent() override;

    // Start handlers.
    void OnFldChar();
    void OnInstrText();
    void OnFldSimple();
    void ImportHyperlink();
    void OnPageNumber(); ///< w:pgNum

    /// Before a paragraph gets its mark: ends the fields that nothing else would end.
    void EndParagraph() { stack_.PopUnendedFields(); }

    /// Makes the marker run of a bookmark again in the current run format.
    void RestyleBookmarkCarrierRun();

    /// At the end of a story: forgets the open fields without closing them.
    void ClearFieldStack();

private:
    void BeginField();
    void OnFldCharChild();
    void EndInstruction(FieldStackEntry& field, FieldState next);
    void ReadResultOfElement(const FieldStackEntry& field);
    void EndElement();
    void RestyleGeneratedFieldRun();

    SaxCore& sax_;
    HostFields& hostFields_;
    FieldInterpreter& interpreter_;
    PageFields& pages_;
    FontSelector& fonts_;
    RunOutput& runs_;
    ContentDispatch& content_;

    FieldStack stack_;
    std::optional<UnendedFields> unended_; ///< Looked for when the story's first complex field begins.

    // A field inside an instruction is dropped, so only one at a time collects these.
    std::u16string instruction_;
    FormFieldData formData_;
};

} // namespace zk
