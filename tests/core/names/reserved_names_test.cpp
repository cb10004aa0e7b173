#include "core/names/reserved_names.h"
#include "core/stream/string_list.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

TEST(ReservedNames, OnlyAWholeCounterPrefixIsStrippedAndOnlyOnce)
{
    std::u16string name = u"qzbm_12_qzbm_3_Intro";
    EXPECT_TRUE(StripBookmarkPrefix(name));
    EXPECT_EQ(name, u"qzbm_3_Intro");
    for (std::u16string other : {u"qzbm__Intro", u"qzbm_12Intro", u"qzbm_12", u"_qz_id_1_Intro"})
        EXPECT_FALSE(StripBookmarkPrefix(other));
}

TEST(ReservedNames, TakenAndReservedNamesGetTheNextFreeNumber)
{
    StringList names;
    names.FindOrAdd(u"qzbm_1_Intro");
    std::uint32_t counter = 0;
    const auto bookmark = [&](auto name, bool force) {
        return names.GetAt(MakeUniqueBookmarkName(name, names, counter, force));
    };
    EXPECT_EQ(bookmark(u"Intro", true), u"Intro");
    EXPECT_EQ(bookmark(u"Intro", false), u"Intro");
    EXPECT_EQ(bookmark(u"Intro", true), u"qzbm_2_Intro");
    EXPECT_EQ(bookmark(u"qzbm_9_x", false), u"qzbm_3_qzbm_9_x");

    const auto object = [&](auto name) { return names.GetAt(MakeUniqueIdName(name, names, counter)); };
    EXPECT_EQ(object(u"Logo"), u"Logo");
    EXPECT_EQ(object(u"Logo"), u"_qz_id_4_Logo");
    EXPECT_EQ(object(u""), u"_qz_id_5_");
    EXPECT_EQ(object(u"_qz_ignore"), u"_qz_id_6__qz_ignore");
}

} // namespace
} // namespace zk
