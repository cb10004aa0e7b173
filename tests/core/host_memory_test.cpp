#include "core/file_io.h"
#include "core/global_mem.h"
#include "core/wipe.h"
#include "platform/files.h"
#include "platform/global_memory.h"
#include "support/errors.h"
#include "support/system.h"

#include <gmock/gmock.h>

namespace zk {
namespace {

using test::ErrorOf;
using testing::ElementsAre;

TEST(GlobalMem, FreesOnlyWhatItOwns)
{
    QZ_Memory handle = StringToGlobal(u"a").HandOver();
    {
        GlobalMem borrowed = GlobalMem::FromHandle(handle);
        const auto bytes = borrowed.Lock();
        EXPECT_THAT(ByteBlock(bytes.begin(), bytes.end()), ElementsAre('a', 0, 0, 0));
    }
    EXPECT_EQ(platform::GlobalHandleSize(handle), 4u);

    GlobalMem owner = GlobalMem::Adopt(handle);
    owner = GlobalMem::FromSize(0);
    EXPECT_FALSE(owner);
    EXPECT_TRUE(GlobalMem::FromHandle(handle).Lock().empty());
}

TEST(HostFiles, ReadAndWriteExactlyAtThePosition)
{
    const test::TempFile file(ByteBlock{1, 2, 3, 4, 5}, 1);
    ByteBlock read(2);
    ReadFileExact(file.Handle(), read, ErrRead);
    EXPECT_THAT(read, ElementsAre(2, 3));

    EXPECT_TRUE(platform::TruncateAtPosition(file.Handle()));
    WriteFileExact(file.Handle(), ByteBlock{9}, ErrWrite);
    EXPECT_THAT(file.Content(), ElementsAre(1, 2, 3, 9));

    file.Seek(3);
    EXPECT_EQ(ErrorOf([&] { ReadFileExact(file.Handle(), read, ErrRead); }), ErrRead);
    EXPECT_EQ(ErrorOf([&] { WriteFileExact(QZ_NO_FILE, read, ErrWrite); }), ErrWrite);
    EXPECT_EQ(ErrorOf([&] { ReadFileExact(QZ_NO_FILE, {}, ErrRead); }), Success);
}

TEST(Wipe, ReachesWhatAStringHeldBeforeItShrank)
{
    std::u16string secret(40, u'x');
    const std::span<const char16_t> buffer(secret);
    secret.resize(3);

    WipeString(secret);
    EXPECT_TRUE(secret.empty());
    EXPECT_EQ(std::u16string(buffer.begin(), buffer.end()), std::u16string(40, u'\0'));
}

} // namespace
} // namespace zk
