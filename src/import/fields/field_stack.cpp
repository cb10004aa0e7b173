/*
 * Tracks nested open fields and works out, as each one is pushed, whether its result shows and
 * whether it may be kept. Popping an entry also closes the host field it owns, with a rule for
 * emptiness chosen by the field's type.
 */
#include "import/fields/field_stack.h"

#include "import/fields/host_fields.h"
#include "import/fields/kept_fields.h"

namespace zk {
namespace {

Flags<EmptyField> WhenEmpty(FieldType type)
{
    switch (type) {
    case FieldType::kHyperlink: return EmptyField::kIsDropped;
    case FieldType::kFormText: return EmptyField::kTakesEmptyRun;
    // These never have text, and yet hold an answer.
    case FieldType::kFormCheckBox:
    case FieldType::kFormDropDown: return {EmptyField::kTakesEmptyRun, EmptyField::kGetsSpace};
    default: return {};
    }
}

} // namespace

FieldStackEntry& FieldStack::PushField(FieldState state)
{
    FieldStackEntry field{state};
    const FieldStackEntry* outer = Innermost();
    // Dropping is inherited: a field inside an instruction gets dropsResult, never shows content,
    // and so passes the same on to fields in its own result. Keeping needs a place outside kept
    // fields and no open host field.
    if (outer && !outer->ShowsContent())
        field.dropsResult = true;
    else if (outer && (outer->mayBeKept || outer->insideKept))
        field.insideKept = true;
    else
        field.mayBeKept = kept_.KeepsFields() && !hostFields_.Current();
    return entries_.emplace_back(field);
}

void FieldStack::PopField()
{
    if (entries_.empty())
        return;
    if (entries_.back().ownsHostField)
        hostFields_.CloseHostField(WhenEmpty(entries_.back().type));
    entries_.pop_back();
}

void FieldStack::PopUnendedFields()
{
    while (!entries_.empty() && entries_.back().unended)
        PopField();
}

} // namespace zk
