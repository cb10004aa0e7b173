// Writes the settings of a form field.
#pragma once

#include "core/fields/form_field_data.h"
#include "package/xml/dom_tree.h"

namespace zk::exp {

/// As `w:ffData` gives it, and as the bookmark around the field is called.
std::u16string_view FormFieldName(const FormFieldData& data);

/// Appends `w:ffData` to the mark that begins the field, with the field's name as it is to be written.
void WriteFormFieldData(CQevDomNode fldChar, FieldType type, const FormFieldData& data, std::u16string_view name);

} // namespace zk::exp
