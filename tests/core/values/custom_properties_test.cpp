/*
 * Checks how custom properties are written to and read from the host's list, a run of UTF-16 text
 * in which U+0001 separates fields and U+0000 ends entries. A helper builds such lists from
 * readable text. The tests tell apart what ends the list from what merely loses one entry.
 */
#include "core/byte_writer.h"
#include "core/text/ascii.h"
#include "core/values/custom_properties.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

using Type = CustomProperty::Type;
using Properties = std::vector<CustomProperty>;

/// The host's list, written with "|" for its separator and ";" for its terminator.
ByteBlock List(std::u16string text)
{
    ReplaceChar(text, u'|', 1);
    ReplaceChar(text, u';', 0);
    const ByteSpan bytes = BytesOfArray(text);
    return {bytes.begin(), bytes.end()};
}

TEST(CustomProperties, CrossInTheHostsList)
{
    const Properties properties{
        {u"A", Type::kString, u""}, {u"B", Type::kBoolean, u"True"}, {u"C", Type::kDouble, u"1.5"}};
    // An entry is name, type, an empty field and value. The additional terminator at the end is an
    // empty entry that closes the list.
    const ByteBlock list = List(u"A|String||;B|Boolean||True;C|Double||1.5;;");
    EXPECT_EQ(SerializeCustomProperties(properties), list);
    EXPECT_EQ(ParseCustomProperties(list), properties);
    // An empty list is no bytes at all, not a lone terminator.
    EXPECT_TRUE(SerializeCustomProperties({}).empty());
}

TEST(CustomProperties, AMalformedEntryEndsTheListButANamelessOneDoesNot)
{
    const Properties first{{u"A", Type::kInt32, u"1"}};
    for (const std::u16string rest : {u"", u"B|boolean||True;C|Int32||3;;", u"B|Boolean||true;;", u"B|Double||;;",
                                      u"B|Int32||2", u"B;|Int32||2;;", u";B|Int32||2;;"})
        EXPECT_EQ(ParseCustomProperties(List(u"A|Int32||1;" + rest)), first);
    // The third field is ignored when read.
    EXPECT_EQ(ParseCustomProperties(List(u"|Int32||0;A|Int32|unused|1;;")), first);
}

TEST(CustomProperties, ANumberThatDoesNotReadIsPassedOver)
{
    // Refused entries reuse the name of an accepted one, so a wrongly kept number shows up as a
    // duplicate.
    const Properties kept{{u"A", Type::kDouble, u"-1.5E+3"}, {u"B", Type::kDouble, u" .5 "},
                          {u"C", Type::kDouble, u"INF"},     {u"D", Type::kDouble, u"2."},
                          {u"E", Type::kInt32, u"+7"},       {u"F", Type::kInt32, u"\t-8\n"}};
    EXPECT_EQ(ParseCustomProperties(List(u"A|Double||-1.5E+3;B|Double||1,5;B|Double|| .5 ;C|Double||INF;"
                                         u"C|Double||inf;D|Double||2.;D|Double||.;D|Double||1e;D|Double||1e2.5;"
                                         u"E|Int32||+7;E|Int32||2147483648;E|Int32||1.0;F|Int32||\t-8\n;;")),
              kept);
}

TEST(CustomProperties, EscapesCannotForgeDelimiters)
{
    CustomProperty property{.name = u"A"};
    // Escapes for the two delimiters stay as text, because decoding them would split the entry.
    property.SetString(u"a_x000B_b_x0000_c_x0001_");
    EXPECT_EQ(property.value, u"a\vb_x0000_c_x0001_");
    EXPECT_EQ(ParseCustomProperties(List(u"A|String||a\vb;;")).at(0).value, u"a_x000b_b");
}

} // namespace
} // namespace zk
