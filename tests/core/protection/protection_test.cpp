#include "core/protection/password_hash.h"
#include "core/protection/protection_string.h"
#include "core/text/utf8.h"

#include <gtest/gtest.h>

namespace zk {
namespace {

const std::u16string kSalt = u"MDEyMzQ1Njc4OWFiY2RlZg==";

std::u16string WithMarkers(const std::u16string& fields)
{
    return u"__QZ_PERM__;__QZ_QEV_Begin__;" + fields + u"__QZ_QEV_End__;";
}

std::u16string Hashed(const std::u16string& algorithm, const std::u16string& hash, const std::u16string& spinCount)
{
    return WithMarkers(u"forms;0;1;" + algorithm + u';' + hash + u';' + kSalt + u';' + spinCount + u';');
}

std::u16string Rewritten(const std::u16string& text)
{
    return WriteProtectionString(ParseProtectionString(text).value());
}

TEST(Protection, LegacyKeyIsTheStandards)
{
    EXPECT_EQ(LegacyPasswordKey(u"Example"), 0x64CEED7Eu);
    EXPECT_EQ(LegacyPasswordKey(u"\x4500xample"), 0x64CEED7Eu);
    EXPECT_EQ(LegacyPasswordKey(u"123456789012345"), LegacyPasswordKey(u"1234567890123456"));
    EXPECT_EQ(LegacyPasswordKey(u""), 0u);
}

TEST(Protection, HashesComputedElsewhereOpenWithTheirPasswordOnly)
{
    for (const std::u16string& text : {
             Hashed(u"MD2", u"wE8i36IzIz9ohjtenYhMiQ==", u"0"), Hashed(u"MD4", u"WJobn2gNO/cgz6QHJPIHpw==", u"0"),
             Hashed(u"MD5", u"Yek0zM1GRSkCOVettFz6gw==", u"3"), Hashed(u"SHA-1", u"0CVu1R7WWmf5k5mmMgnLcBbfzV4=", u"3"),
             Hashed(u"SHA-256", u"3eejSCd1Lx1Vpz8ApfRAt0saxC4xV+SztJXbf5JRdm8=", u"3"),
             Hashed(u"SHA-384", u"KbpZ2umKnioq8kdheRY+GVZ82Yw77qWQItrd1ClCx5h3G6T8/s7PhIvKWPceVZLE", u"3"),
             Hashed(u"SHA-512",
                    u"JmXJVnyKemzzp4Om00QrSvQzO0HfMm70PzIQb0gJnRkgdET9FrH+3e37nx/Y4+yuXqhXiuba+IFWTnscRFl2yg==", u"3"),
             Hashed(u"SHA-1", u"DTTUhnwk7EaMGdqhr1WJjzRfeXM=", u"1000"), // Of the legacy key.
         }) {
        EXPECT_TRUE(PasswordOpensProtectionString(u"Example", text)) << ToUtf8(text);
        EXPECT_FALSE(PasswordOpensProtectionString(u"example", text)) << ToUtf8(text);
    }
}

TEST(Protection, ANewOneIsSaltedSha512OfTheLegacyKey)
{
    ProtectionSettings settings = NewProtectionFromPassword(u"Example").value();
    EXPECT_EQ(settings.hashText.Get().size(), 88u);
    EXPECT_EQ(settings.saltText.Get().size(), 24u);
    const std::u16string hashAndSalt =
        std::u16string(settings.hashText.Get()).append(u";").append(settings.saltText.Get());
    EXPECT_EQ(WriteProtectionString(settings),
              WithMarkers(u"none;0;1;SHA-512;" + hashAndSalt +
                          u";100000;rsaAES;hash;typeAny;14;;;;;;24;32782;1691282814;1;"));
    EXPECT_NE(NewProtectionFromPassword(u"Example").value().saltText.Get(), settings.saltText.Get());

    settings.legacyKey = 0; // As another program reads it from the document.
    EXPECT_TRUE(VerifyProtection(settings, u"Example"));
}

TEST(Protection, WhatCannotBeHashedOpensOnlyThroughTheLegacyKey)
{
    const std::u16string whirlpool = WithMarkers(u"forms;0;1;WHIRLPOOL;AAAA;;;;;;;;;;;;;;1691282814;0;");
    EXPECT_TRUE(PasswordOpensProtectionString(u"Example", whirlpool));
    EXPECT_FALSE(PasswordOpensProtectionString(u"other", whirlpool));
    EXPECT_FALSE(PasswordOpensProtectionString(u"Example", Hashed(u"SHA-1", u"", u"3")));
    EXPECT_FALSE(HashPassword(
        {.algorithm = platform::HashAlgorithm::kMd5, .hashSize = 16, .spinCount = kMaxSpinCount + 1}, u"x"));
    EXPECT_TRUE(PasswordOpensProtectionString(u"any", WithMarkers(u"readOnly;")));
}

TEST(ProtectionString, MissingFieldsAreDefaultedOrDerived)
{
    const std::u16string defaults = WithMarkers(u"none;0;1;;;;0;;hash;typeAny;;;;;;;;;;;");
    EXPECT_EQ(ProtectionStringFromPassword(u""), defaults);
    EXPECT_EQ(Rewritten(u"__QZ_PERM__;ignored;__QZ_QEV_Begin__;\n\r__QZ_QEV_End__;ignored"), defaults);
    EXPECT_EQ(Rewritten(WithMarkers(u"comments;maybe;off;;;;-5;;;;14;P;0000zzzz;S;;T;")),
              WithMarkers(u"comments;1;0;SHA-512;;;0;rsaAES;hash;typeAny;14;P;;S;;T;24;32782;;;"));

    const auto keyOnly = ParseProtectionString(WithMarkers(std::u16string(18, u';') + u"1691282814;")).value();
    EXPECT_TRUE(keyOnly.HasHash());
    EXPECT_EQ(keyOnly.algId, 0x800Eu);
}

TEST(ProtectionString, NeedsAllItsMarkers)
{
    for (const auto text :
         {u";", u"__QZ_PERM__", u" __QZ_PERM__;__QZ_QEV_Begin__;__QZ_QEV_End__;",
          u"__QZ_PERM__;__QZ_QEV_End__;__QZ_QEV_Begin__;", u"__QZ_PERM__;__QZ_QEV_Begin__;__QZ_QEV_End__"})
        EXPECT_FALSE(ParseProtectionString(text)) << ToUtf8(text);
}

TEST(ProtectionString, ADocumentsTextsCannotShiftItsFields)
{
    for (const auto hostile : {u"a;;;;;;;1", u"\nab", u";\n\nab", u"__QZ_QEV_End__", u"__QZ_QEV;_End__"}) {
        ProtectionSettings settings;
        settings.SetCryptProvider(hostile);
        settings.SetAlgIdExtSource(u"source");
        const auto read = ParseProtectionString(WriteProtectionString(settings)).value();
        EXPECT_EQ(read.algIdExtSource.Get(), u"source");
        EXPECT_EQ(read.legacyKey, 0u);
    }
}

} // namespace
} // namespace zk
