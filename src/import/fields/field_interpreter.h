// Decides what a field becomes once its instruction is complete: a host field, a character, or plain text.
#pragma once

#include "import/fields/field_stack.h"
#include "import/story/field_records.h"

#include <optional>
#include <string_view>

namespace zk {

class FontList;
class FontSelector;
class Hyperlinks;
class PageFields;
class StoryBuilder;
struct FormFieldData;
struct ImportOptions;

class FieldInterpreter {
public:
    FieldInterpreter(const ImportOptions& options, const KeptFields& kept, StoryBuilder& builder,
                     HostFields& hostFields, const Hyperlinks& links, PageFields& pages, FontList& fontList,
                     FontSelector& fonts)
        : options_(options), kept_(kept), builder_(builder), hostFields_(hostFields), links_(links), pages_(pages),
          fontList_(fontList), fonts_(fonts)
    {
    }

    /// `formData` counts only for a form field.
    void InterpretFieldInstruction(FieldStackEntry& field, std::u16string_view instruction,
                                   const FormFieldData& formData);

    /// For the field that stands for the current w:hyperlink.
    void InterpretHyperlinkElement(FieldStackEntry& field);

private:
    bool DecideToKeep(FieldStackEntry& field) const;
    void Keep(FieldStackEntry& field, std::u16string_view arguments, const FormFieldData& formData);
    void Replace(FieldStackEntry& field, std::u16string_view arguments);
    void Open(FieldStackEntry& field, std::optional<FieldRecord> record);

    const ImportOptions& options_;
    const KeptFields& kept_;
    StoryBuilder& builder_;
    HostFields& hostFields_;
    const Hyperlinks& links_;
    PageFields& pages_;
    FontList& fontList_;
    FontSelector& fonts_;
};

} // namespace zk
