// Writes the settings of a form field.
#pragma once

#include "core/fields/form_field_data.h"
#include "package/xml/dom_tree.h"

namespace zk::exp {

/// As `w:ffData` gives it, and as the bookmark around the field is called.
std::u16string_view FormFieldName(const FormFieldData& data);

/// Appends `w:ffData` to the mark that begins the field.
void WriteFormFieldData(CQevDomNode fldChar, FieldType type, const FormFieldData& data);

} // namespace zk::exp
