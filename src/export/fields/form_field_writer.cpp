/*
 * Writes the ffData element that describes a form field inside its begin character. The settings
 * common to all form fields come first: name, flags, macros and hints. Then follows one element
 * for the kind of field: text input, check box or drop-down list. Values that equal the format's
 * default are mostly left out, and texts with a limit are cut to it, not refused.
 */
#include "export/fields/form_field_writer.h"

#include "export/formats/values.h"
#include "export/marks/mark_registry.h"

namespace zk::exp {
namespace {

// The longest texts that the standard allows.
constexpr std::size_t kLongestMacroName = 33;
// Like the other limits, this one counts UTF-16 units: a help text of 300 units keeps its first
// 256.
constexpr std::size_t kLongestHelpText = 256;
constexpr std::size_t kLongestStatusText = 140;

// The element alone means on, so only the off state needs a value.
void WriteFlag(CQevDomNode parent, NameToken name, bool on)
{
    const CQevDomNode flag = parent.AddChild(name);
    if (!on)
        flag.SetAttribute(w::val, "0");
}

void WriteUnlessEmpty(CQevDomNode parent, NameToken name, std::u16string_view text)
{
    if (!text.empty())
        WriteValue(parent, name, text);
}

void WriteHint(CQevDomNode ffData, NameToken name, const FormFieldHint& hint, std::size_t longest)
{
    if (hint.text.empty())
        return;
    ffData.AddChild(name)
        .SetAttribute(w::type, hint.namesAutoText ? "autoText" : "text")
        .SetAttribute(w::val, hint.text.substr(0, longest));
}

void WriteTextInput(CQevDomNode input, const FormFieldData& data)
{
    if (data.textType != TextInputType::kRegular)
        WriteValue(input, w::type, kTextInputTypes.NameOf(data.textType));
    // The schema wants the children in this order: type, default, maxLength, format. A maximum
    // length of 0 means no limit and is not written.
    WriteUnlessEmpty(input, w::default_, data.defaultText);
    if (data.maxLength != 0)
        WriteValue(input, w::maxLength, data.maxLength);
    WriteUnlessEmpty(input, w::format, data.textFormat);
}

void WriteCheckBox(CQevDomNode box, const FormFieldData& data)
{
    // The schema takes either an automatic or a fixed size. With neither automatic sizing nor a
    // size, sizeAuto is written as off, so that no size of 0 goes out.
    if (data.sizeAuto || data.size == 0)
        WriteFlag(box, w::sizeAuto, data.sizeAuto);
    else
        WriteValue(box, w::size, data.size);
    WriteValue(box, w::default_, data.checkedByDefault);
    // An absent state differs from an unchecked one: it leaves the default in force.
    if (data.checked)
        WriteFlag(box, w::checked, *data.checked);
}

void WriteDropDownList(CQevDomNode list, const FormFieldData& data)
{
    // A selection of 0 is written if there is one, since it names the first entry, while a default
    // of 0 can be left out. Both count the entries in the order written below.
    if (data.result)
        WriteValue(list, w::result, *data.result);
    if (data.defaultEntry != 0)
        WriteValue(list, w::default_, data.defaultEntry);
    for (const std::u16string& entry : data.listEntries)
        WriteValue(list, w::listEntry, entry);
}

} // namespace

// Cut here already, so that the bookmark is asked for under the same shortened name that the field
// can hold.
std::u16string_view FormFieldName(const FormFieldData& data)
{
    return std::u16string_view(data.name).substr(0, kLongestFormFieldName);
}

void WriteFormFieldData(CQevDomNode fldChar, FieldType type, const FormFieldData& data, std::u16string_view name)
{
    const CQevDomNode ffData = fldChar.AddChild(w::ffData);
    WriteValue(ffData, w::name, name.substr(0, kLongestFormFieldName));
    WriteFlag(ffData, w::enabled, data.enabled);
    WriteFlag(ffData, w::calcOnExit, data.calcOnExit);
    WriteUnlessEmpty(ffData, w::entryMacro, data.entryMacro.substr(0, kLongestMacroName));
    WriteUnlessEmpty(ffData, w::exitMacro, data.exitMacro.substr(0, kLongestMacroName));
    WriteHint(ffData, w::helpText, data.help, kLongestHelpText);
    WriteHint(ffData, w::statusText, data.status, kLongestStatusText);

    // The last branch takes any remaining type, so the caller must pass only form field types, as
    // WriteKeywordField does by its check.
    if (type == FieldType::kFormText)
        WriteTextInput(ffData.AddChild(w::textInput), data);
    else if (type == FieldType::kFormCheckBox)
        WriteCheckBox(ffData.AddChild(w::checkBox), data);
    else
        WriteDropDownList(ffData.AddChild(w::ddList), data);
}

} // namespace zk::exp
