// The settings of a form field, and the string in which the host keeps them behind the field's keyword: a sequence of
// terminated items such as `w:name w:val="Text1"`.
#pragma once

#include "core/fields/field_types.h"
#include "core/text/vocabulary.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

enum class TextInputType { kCalculated, kCurrentDate, kCurrentTime, kDate, kNumber, kRegular };

inline constexpr auto kTextInputTypes =
    MakeEnumVocabulary<TextInputType>({u"calculated", u"currentDate", u"currentTime", u"date", u"number", u"regular"});

/// What a form field shows as help or in the status line.
struct FormFieldHint {
    std::u16string text;
    bool namesAutoText = false;
};

struct FormFieldData {
    std::u16string name;
    bool enabled = true;
    bool calcOnExit = false;
    std::u16string entryMacro;
    std::u16string exitMacro;
    FormFieldHint help;
    FormFieldHint status;

    // A text input
    TextInputType textType = TextInputType::kRegular;
    std::u16string defaultText;
    std::u16string textFormat;
    std::int32_t maxLength = 0; ///< 0 for no limit.

    // A check box
    bool sizeAuto = true;
    std::int32_t size = 0; ///< Half-points; 0 when none is given.
    bool checkedByDefault = false;
    std::optional<bool> checked;

    // A drop-down list
    std::vector<std::u16string> listEntries;
    std::int32_t defaultEntry = 0;
    std::optional<std::int32_t> result;
};

/// Appends the items that a field of this type has.
void AppendFormFieldData(std::u16string& out, FieldType type, const FormFieldData& data);

/// Reads the items that follow the keyword, up to an empty one. A host may also write one as `name value` or
/// `\name "value"`. What is not understood is passed over.
FormFieldData ParseFormFieldData(FieldType type, std::u16string_view items);

} // namespace zk
