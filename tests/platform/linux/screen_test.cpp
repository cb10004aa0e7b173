/*
 * Sets the screen resolution through an environment variable and checks it where it is read and
 * where it is used, in the window of a converted metafile. A guard object holds the variable for
 * one scope, so the cases do not affect each other or later tests.
 */
#include "core/byte_reader.h"
#include "platform/metafile.h"
#include "platform/screen.h"
#include "support/storages.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zk::platform {
namespace {

/// Sets the resolution that tests may name, and takes it back.
class ToldDpi {
public:
    explicit ToldDpi(const char* value)
    {
        if (const char* before = std::getenv(kName))
            before_ = before;
        setenv(kName, value, 1);
    }
    ToldDpi(const ToldDpi&) = delete;
    ToldDpi& operator=(const ToldDpi&) = delete;
    ~ToldDpi()
    {
        if (before_)
            setenv(kName, before_->c_str(), 1);
        else
            unsetenv(kName);
    }

private:
    static constexpr const char* kName = "QZ_TEST_SCREEN_DPI";
    // Empty when the variable was not set at all, which the destructor restores differently from a
    // variable set to an empty text.
    std::optional<std::string> before_;
};

TEST(ScreenDpi, IsNinetySixUnlessATestNamesAnother)
{
    struct Case {
        const char* value;
        std::int32_t dpi;
    };
    // Text after the number spoils it, as do zero, a negative number and one that is too large;
    // each falls back to 96.
    for (const auto& [value, dpi] : {Case{"144", 144}, Case{"72", 72}, Case{"", 96}, Case{"0", 96}, Case{"-120", 96},
                                     Case{"144dpi", 96}, Case{"99999", 96}}) {
        const ToldDpi told(value);
        const ScreenDpi screen = GetScreenDpi();
        EXPECT_EQ(screen.x, dpi) << value;
        EXPECT_EQ(screen.y, dpi) << value;
    }
}

TEST(ScreenDpi, GivesAMetafileItsWindowInThePixelsOfTheScreen)
{
    const ToldDpi told("144");
    const auto wmf = ConvertEmfToWmf(test::SmallEnhancedMetafile());
    ASSERT_TRUE(wmf);
    std::vector<std::uint16_t> extent;
    ByteReader in(*wmf);
    for (in.Skip(18); !in.AtEnd();) {
        ByteReader record = in.TakeReader(2 * in.Peek<std::uint32_t>());
        record.Skip(4);
        // The extent's two words follow the function number. 12.96 mm / 25.4 * 144 is 73.5 and
        // 26.19 mm gives 148.5, both just under the half, so they round down.
        if (record.Read<std::uint16_t>() == 0x020C)
            extent = record.ReadArray<std::uint16_t>(2);
    }
    // The frame of 2619 by 1296 hundredths of a millimetre, y first, at 144 pixels to the inch rather than 96.
    EXPECT_EQ(extent, (std::vector<std::uint16_t>{73, 148}));
}

} // namespace
} // namespace zk::platform
