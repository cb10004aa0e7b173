/*
 * Asks the system for one family that is installed, in lower case, and one that is not, and checks
 * the facts that come back.
 */
#include "platform/fonts.h"

#include <gtest/gtest.h>

namespace zk::platform {
namespace {

// The set-up script installs this family.
TEST(SystemFonts, DescribeAnInstalledFamily)
{
    const auto facts = SystemFonts().Select({.face = u"dejavu sans mono", .height = -240});

    ASSERT_TRUE(facts && facts->metrics);
    EXPECT_FALSE(facts->metrics->variablePitch);
    EXPECT_EQ(facts->metrics->family, 0x30);
    // Both bits of the mask have to be set, not just one.
    EXPECT_EQ(facts->signature.codePages[0] & 0x5, 0x5u) << "Latin 1 and Cyrillic";
    EXPECT_EQ(facts->panose[3], 9) << "monospaced";
    EXPECT_FALSE(facts->nameTable.empty());
}

TEST(SystemFonts, NeverPassASubstituteOffAsTheFaceAskedFor)
{
    const auto facts = SystemFonts().Select({.face = u"No Such Family"});

    // Either no answer or an answer under another name will do.
    EXPECT_TRUE(!facts || facts->face != u"No Such Family");
}

} // namespace
} // namespace zk::platform
