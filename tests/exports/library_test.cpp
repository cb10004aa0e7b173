// The built library, loaded by its name as a host loads it.
#include "core/global_mem.h"
#include "exports/frame.h"
#include "platform/module_version.h"
#include "qz/filter.h"
#include "support/system.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace zk {
namespace {

// Function is a function type, taken from the header's declaration by decltype; the cast itself
// checks nothing. Throwing turns an absent export into a failure that names it, where calling a
// null pointer would end the whole run.
template <class Function>
Function* Find(const char* name)
{
    void* address = test::FindInFilterLibrary(name);
    if (!address)
        throw std::runtime_error(std::string("the library does not export ") + name);
    return reinterpret_cast<Function*>(address);
}

/// What a record of 60 bytes, filled with 0xEE, holds after the call.
ByteBlock InfoForSize(std::uint8_t size)
{
    // The first four bytes are the size that the caller claims, low byte first. The buffer is 60
    // bytes whatever the claim, and bytes still 0xEE afterwards were not touched.
    ByteBlock record{size, 0, 0, 0};
    record.resize(60, 0xEE);
    Find<decltype(GetFilterInfo)>("GetFilterInfo")(reinterpret_cast<FilterInfo*>(record.data()));
    return record;
}

ByteBlock Padded(ByteBlock bytes, std::size_t size, std::uint8_t fill)
{
    bytes.resize(size, fill);
    return bytes;
}

TEST(Library, GetFilterInfoFillsAsMuchAsThereIsRoomFor)
{
    const ByteBlock whole =
        Padded({56, 0, 0, 0, 8, 7, 0, 0, 8, 7, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 0x7F, 0, 0x20, 0, 0x2C, 1}, 56, 0);

    // A claim of 200 is written back as 56, and the last four bytes stay 0xEE. With 10 the claim
    // is kept and the fill stops halfway through the field at offset 8. A claim of 3 does not even
    // cover the size field, so nothing changes.
    EXPECT_EQ(InfoForSize(200), Padded(whole, 60, 0xEE));
    EXPECT_EQ(InfoForSize(10), Padded({10, 0, 0, 0, 8, 7, 0, 0, 8, 7}, 60, 0xEE));
    EXPECT_EQ(InfoForSize(3), Padded({3, 0, 0, 0}, 60, 0xEE));
}

TEST(Library, GetFilterInfoLeavesARecordThatItCannotWrite)
{
    auto* const getFilterInfo = Find<decltype(GetFilterInfo)>("GetFilterInfo");
    // It claims 56 bytes but holds five, the fewest that leave record[4] readable below.
    const test::GuardedBytes tooShort(ByteBlock{56, 0, 0, 0, 0});
    test::GuardedBytes readOnly(Padded({56}, 56, 0));
    readOnly.ProtectLastPage();

    getFilterInfo(nullptr);
    for (std::uint8_t* record : {tooShort.Data(), readOnly.Data()}) {
        getFilterInfo(reinterpret_cast<FilterInfo*>(record));
        // A filled record has 8 here, so a 0 shows that not even the part with room for it was
        // written.
        EXPECT_EQ(record[4], 0);
    }
}

TEST(Library, APasswordOpensItsOwnStringOnly)
{
    auto* const encrypt = Find<decltype(EncryptPassword)>("EncryptPassword");
    auto* const verify = Find<decltype(VerifyPassword)>("VerifyPassword");

    GlobalMem block = GlobalMem::Adopt(encrypt(u"sésame"));
    ASSERT_TRUE(block);
    // The text lies inside block, which therefore has to outlive the calls to verify.
    const auto* text = reinterpret_cast<const char16_t*>(block.Lock().data());

    EXPECT_EQ(verify(u"sésame", text), 1u);
    EXPECT_EQ(verify(u"sesame", text), 0u);
    EXPECT_EQ(verify(nullptr, text), 0u);
}

TEST(Library, AStringMadeOnOnePlatformOpensOnEither)
{
    // Fixed strings catch what the round trip above cannot: a change made alike to EncryptPassword
    // and VerifyPassword would still pass there.
    const char16_t* const fromLinux =
        u"__QZ_PERM__;__QZ_QEV_Begin__;none;0;1;SHA-512;"
        u"kvxyYpSvDUYmqw+1KEGGC+ou39kFaX8qglO2MeM2zmgeq8DruooWrI0V4kvghd9AdOuZZWVYL+HT0AZ+nVR96A==;"
        u"GBB29R5OGzigG9oi9sFxrw==;100000;rsaAES;hash;typeAny;14;;;;;;24;32782;4971623;1;__QZ_QEV_End__;";
    const char16_t* const fromWindows =
        u"__QZ_PERM__;__QZ_QEV_Begin__;none;0;1;SHA-512;"
        u"1SmN7wncxjpfy4gHXnFl46nN41GoirdZ406HITyM8WzCJb86s1ipkipkDx+aNVx2JOmfobaPWBp8M7w4WJJsWQ==;"
        u"Jb3g0oB1RFEMJRwe22poDA==;100000;rsaAES;hash;typeAny;14;;;;;;24;32782;4971623;1;__QZ_QEV_End__;";
    auto* const verify = Find<decltype(VerifyPassword)>("VerifyPassword");

    EXPECT_EQ(verify(u"sésame", fromLinux), 1u);
    EXPECT_EQ(verify(u"sésame", fromWindows), 1u);
}

TEST(Library, KnowsItsVersion)
{
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(platform::ReadModuleVersion(), (platform::ModuleVersion{25, 0, 310, 0}));
}

TEST(Frame, TurnsEveryFailureIntoACode)
{
    EXPECT_EQ(RunInFrame([] {}), Success);
    EXPECT_EQ(RunInFrame([] { ThrowError(ErrVersion); }), ErrVersion);
    // Both std::bad_alloc and std::out_of_range derive from std::exception, so lack of memory has
    // to be told apart before the general code is chosen.
    EXPECT_EQ(RunInFrame([] { throw std::bad_alloc(); }), ErrOutOfMemory);
    EXPECT_EQ(RunInFrame([] { throw std::out_of_range("any other"); }), ErrInternal);
}

} // namespace
} // namespace zk
