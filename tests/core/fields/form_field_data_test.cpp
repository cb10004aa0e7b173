#include "core/fields/form_field_data.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zk::test {
namespace {

/// "|" stands for a terminator.
FormFieldData Parse(FieldType type, std::u16string items)
{
    std::ranges::replace(items, u'|', u'\0');
    return ParseFormFieldData(type, items);
}

TEST(FormFieldData, ItemsAreReadInEveryFormThatAHostWrites)
{
    const std::pair<std::u16string, std::u16string> names[] = {
        {u"\\name Text1 more|", u"Text1"},
        {u" name \"Text 1\"|", u"Text 1"},
        {u"W:Name w:other=\"y\" w:VAL = \"x\"|", u"x"},
        {u"w:name w:val=\"&unknown;&#65;&#7;&amp;lt;&\"|", u"&unknown;AX&lt;&"},
        {u"w:name w:val=\"cut", u"cut"},
        {u"name a|name|w:name w:val='b'|", u"a"},
        {u"unknown x|name a|", u"a"},
        {u"name a|1 x|name b|", u"a"},
        {u"name a||name b|", u"a"},
    };
    for (const auto& [items, name] : names)
        EXPECT_EQ(Parse(FieldType::kFormText, items).name, name);
}

TEST(FormFieldData, ValuesOutOfTheirRangeDoNoHarm)
{
    const FormFieldData list = Parse(FieldType::kFormDropDown, u"result 2|result 30|default 1|default 30|");
    EXPECT_FALSE(list.result);
    EXPECT_EQ(list.defaultEntry, 0);
    EXPECT_EQ(Parse(FieldType::kFormDropDown, u"result 2|result -1|result x|").result, 2);

    const FormFieldData box = Parse(FieldType::kFormCheckBox, u"checked|checked maybe|enabled OFF|size 20|");
    EXPECT_EQ(box.checked, true);
    EXPECT_FALSE(box.enabled);
    EXPECT_FALSE(box.sizeAuto);
}

} // namespace
} // namespace zk::test
