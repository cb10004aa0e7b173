// Reads the settings of a form field.
#pragma once

namespace zk {

class SaxCore;
struct FormFieldData;

/// The start handler of w:ffData. `data` must stay in place until the element ends.
void ReadFormFieldData(SaxCore& sax, FormFieldData& data);

} // namespace zk
