/*
 * Fills a FormFieldData from the children of a form field's settings element. The entry point
 * clears the data and installs ReadSetting for the direct children; the check box, list and text
 * input elements install a further handler for their own children. The handlers hold references to
 * the reader and the data, so both must outlive the element.
 */
#include "import/fields/form_field_reader.h"

#include "core/fields/form_field_data.h"
#include "core/values/measures.h"
#include "package/xml/names.h"
#include "package/xml/sax_core.h"

namespace zk {
namespace {

// A missing value reads as empty text, so callers cannot tell the two apart.
std::u16string_view TextValue(const SaxCore& sax)
{
    return sax.FindAttribute(w::val).value_or(u"");
}

void ReadHint(const SaxCore& sax, FormFieldHint& hint)
{
    // Without a type the hint counts as literal text. An empty value or another type leaves the
    // hint as it was.
    const std::u16string_view type = sax.FindAttribute(w::type).value_or(u"text");
    if ((type == u"text" || type == u"autoText") && !TextValue(sax).empty())
        hint = {std::u16string(TextValue(sax)), type != u"text"};
}

void ReadCheckBox(const SaxCore& sax, FormFieldData& data)
{
    switch (sax.Element().Transitional()) {
    case w::size:
        // An unreadable size becomes 0. An explicit size also switches automatic sizing off, so if
        // both elements occur, the later one decides sizeAuto.
        data.size = ParseHpsMeasure(TextValue(sax)).value_or(0);
        data.sizeAuto = false;
        return;
    case w::sizeAuto: data.sizeAuto = sax.ReadOnOffVal(); return;
    case w::default_: data.checkedByDefault = sax.ReadOnOffVal(); return;
    case w::checked: data.checked = sax.ReadOnOffVal(); return;
    }
}

void ReadDropDownList(const SaxCore& sax, FormFieldData& data)
{
    switch (sax.Element().Transitional()) {
    // Stored without a fallback, unlike the default entry below, so a selection that could not be
    // read is not turned into entry 0.
    case w::result: data.result = sax.ReadIntVal(0); return;
    case w::default_: data.defaultEntry = sax.ReadIntVal(0).value_or(0); return;
    // Entries are appended in document order, which the indexes of the result and the default rely
    // on.
    case w::listEntry: data.listEntries.emplace_back(TextValue(sax)); return;
    }
}

void ReadTextInput(const SaxCore& sax, FormFieldData& data)
{
    switch (sax.Element().Transitional()) {
    case w::type: data.textType = kTextInputTypes.Find(TextValue(sax)).value_or(TextInputType::kRegular); return;
    case w::default_: data.defaultText = TextValue(sax); return;
    case w::maxLength: data.maxLength = sax.ReadIntVal(0).value_or(0); return;
    case w::format: data.textFormat = TextValue(sax); return;
    }
}

void ReadSetting(SaxCore& sax, FormFieldData& data)
{
    switch (sax.Element().Transitional()) {
    case w::name: data.name = TextValue(sax); return;
    case w::enabled: data.enabled = sax.ReadOnOffVal(); return;
    case w::calcOnExit: data.calcOnExit = sax.ReadOnOffVal(); return;
    case w::entryMacro: data.entryMacro = TextValue(sax); return;
    case w::exitMacro: data.exitMacro = TextValue(sax); return;
    case w::helpText: return ReadHint(sax, data.help);
    case w::statusText: return ReadHint(sax, data.status);
    case w::checkBox: return sax.PushChildHandler([&sax, &data] { ReadCheckBox(sax, data); });
    case w::ddList: return sax.PushChildHandler([&sax, &data] { ReadDropDownList(sax, data); });
    case w::textInput: return sax.PushChildHandler([&sax, &data] { ReadTextInput(sax, data); });
    }
}

} // namespace

void ReadFormFieldData(SaxCore& sax, FormFieldData& data)
{
    // Clears everything first, so settings of an earlier form field, or of a repeated element, do
    // not survive where this one is silent.
    data = {};
    sax.PushChildHandler([&sax, &data] { ReadSetting(sax, data); });
}

} // namespace zk
