// The form in which the host keeps a field: its keyword and its items, each terminated, and one more terminator.
#pragma once

#include "core/fields/field_types.h"
#include "import/story/field_records.h"

#include <string_view>

namespace zk {

struct FormFieldData;

/// An item is an argument, or a switch with the arguments that follow it. An equation has all its arguments in one.
FieldRecord StoreFieldInstruction(FieldType type, std::u16string_view arguments);

/// The items are the form field's settings.
FieldRecord StoreFormField(FieldType type, const FormFieldData& data);

} // namespace zk
