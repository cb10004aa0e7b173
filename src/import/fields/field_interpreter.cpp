/*
 * Decides what becomes of a field once its instruction is known: it is kept as a host field,
 * replaced by something the host has, or left to its stored result. The instruction is split into
 * type and arguments, DecideToKeep makes the choice, and Keep or Replace carries it out. What the
 * caller needs later is left in the flags of the field's stack entry. Hyperlink elements have no
 * instruction and join at the same decision.
 */
#include "import/fields/field_interpreter.h"

#include "core/fields/field_text.h"
#include "core/fields/form_field_data.h"
#include "import/fields/host_fields.h"
#include "import/fields/hyperlinks.h"
#include "import/fields/kept_fields.h"
#include "import/fields/page_fields.h"
#include "import/fields/stored_instruction.h"
#include "import/fields/symbol_field.h"
#include "import/state/import_options.h"
#include "import/story/story_builder.h"

namespace zk {
namespace {

struct Instruction {
    FieldType type = FieldType::kNone;
    std::u16string_view arguments;
};

// PAGE \* MERGEFORMAT splits into PAGE and \* MERGEFORMAT, and =1+2 into = and 1+2. One leading
// backslash is skipped. Empty text, or text that then starts with a quote, has no keyword and
// gives kNone.
Instruction SplitInstruction(std::u16string_view text)
{
    text = TrimSpaces(text);
    if (SkipPrefix(text, u"\\"))
        text = TrimSpaces(text);
    const std::size_t keywordEnd = text.starts_with(u'=') ? 1 : std::min(text.find_first_of(u" \\\""), text.size());
    if (keywordEnd == 0)
        return {};
    const FieldType type = FieldTypeFromKeyword(text.substr(0, keywordEnd));
    // The name of a bookmark alone is short for a reference to it.
    if (type == FieldType::kUnknown)
        return {FieldType::kRef, text};
    return {type, TrimSpaces(text.substr(keywordEnd))};
}

} // namespace

void FieldInterpreter::InterpretFieldInstruction(FieldStackEntry& field, std::u16string_view instruction,
                                                 const FormFieldData& formData)
{
    const auto [type, arguments] = SplitInstruction(instruction);
    field.type = type;
    // Set before the choice, so it holds for a kept field too. Replace may set it again for the
    // types it handles.
    field.dropsResult = type == FieldType::kSet || type == FieldType::kAsk;
    if (DecideToKeep(field))
        Keep(field, arguments, formData);
    else
        Replace(field, arguments);
}

void FieldInterpreter::InterpretHyperlinkElement(FieldStackEntry& field)
{
    if (field.insideKept || hostFields_.Current())
        return;
    // DecideToKeep reads the type, so it must be set first.
    field.type = FieldType::kHyperlink;
    Open(field, links_.ReadElement(DecideToKeep(field)));
}

bool FieldInterpreter::DecideToKeep(FieldStackEntry& field) const
{
    // The flag can only go from true to false. A field inside an open host field is not kept, so
    // kept fields do not nest.
    field.mayBeKept = field.mayBeKept && field.type != FieldType::kNone && !hostFields_.Current() &&
                      kept_.IsFieldTypeKept(field.type);
    return field.mayBeKept;
}

void FieldInterpreter::Keep(FieldStackEntry& field, std::u16string_view arguments, const FormFieldData& formData)
{
    if (!IsFormField(field.type))
        return Open(field, StoreFieldInstruction(field.type, arguments));
    // The field must be open before the bookmarks are named, because Current() then gives the id
    // they are tied to.
    Open(field, StoreFormField(field.type, formData));
    // The bookmark that stands around a form field only repeats its name, and would take the place of its marker.
    // Another one of its name may be anywhere when none begins here.
    const std::vector<FieldId> markers =
        builder_.Bookmarks().NameFormField(formData.name, hostFields_.Current().id, builder_.Length());
    if (markers.empty())
        builder_.RemoveBookmarkByName(formData.name);
    // A 0 stands for a bookmark that never got a marker, so there is nothing to remove.
    for (const FieldId marker : markers) {
        if (marker != 0)
            builder_.RemoveField(marker, false);
    }
}

void FieldInterpreter::Replace(FieldStackEntry& field, std::u16string_view arguments)
{
    switch (field.type) {
    // When the call reports success, the stored result is dropped, or the number would appear
    // twice. Otherwise that result stays as text.
    case FieldType::kPage: field.dropsResult = field.restylesMarker = pages_.AddPageNumberField(arguments); return;
    case FieldType::kNumPages: field.dropsResult = field.restylesMarker = pages_.AddPageCountField(arguments); return;
    case FieldType::kSymbol: field.dropsResult = ImportSymbolField(arguments, fontList_, fonts_); return;
    case FieldType::kHyperlink:
        if (options_.exchange.Has(ExchangeFlag::kLinksAndBookmarks) && field.state == FieldState::kResult &&
            !hostFields_.Current())
            Open(field, links_.ImportHyperlinkField(arguments));
        return;
    default: return;
    }
}

void FieldInterpreter::Open(FieldStackEntry& field, std::optional<FieldRecord> record)
{
    // Without a record nothing is opened and ownsHostField is not set, so the entry never claims a
    // field that does not exist.
    if (!record)
        return;
    hostFields_.OpenHostField(std::move(*record));
    field.ownsHostField = true;
}

} // namespace zk
