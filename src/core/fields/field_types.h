// The types of field and their keywords.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zk {

/// Every keyword has a type; only those that the filter treats specially have a name here.
enum class FieldType : std::uint8_t {
    kNone = 0,
    kUnknown = 1, ///< A keyword that is not in the table.
    kRef = 3,
    kIndexEntry = 4,
    kSet = 6,
    kContentsEntry = 9,
    kNumPages = 26,
    kPage = 33,
    kFormula = 34,
    kAsk = 38,
    kEquation = 49,
    kSymbol = 57,
    kEmbed = 58,
    kIncludePicture = 67,
    kFormText = 70,
    kFormCheckBox = 71,
    kPrivate = 77,
    kFormDropDown = 83,
    kHyperlink = 88,
    kShape = 95,
    // The host holds content controls as fields of these types.
    kSdtCell = 98,
    kSdtRun = 99,
    kSdtBlock = 100,
    kSdtRow = 101,
};

inline constexpr std::size_t kFieldTypeCount = 102;

/// The case of A to Z does not count. kUnknown when the text is no keyword.
FieldType FieldTypeFromKeyword(std::u16string_view keyword);

/// In capitals; empty for a type that has no keyword.
std::u16string_view KeywordOf(FieldType type);

constexpr bool IsFormField(FieldType type)
{
    return type == FieldType::kFormText || type == FieldType::kFormCheckBox || type == FieldType::kFormDropDown;
}

constexpr bool IsContentControl(FieldType type)
{
    return type >= FieldType::kSdtCell && type <= FieldType::kSdtRow;
}

} // namespace zk
