/*
 * Drives the editor window wrapper against a test window whose handler plays the editor: it
 * answers messages by number and fills in the records passed along. The tests then compare what
 * the wrapper returns with what the handler wrote, or look at the messages it recorded.
 */
#include "platform/editor_window.h"

#include "support/system.h"

#include <array>

#include <gmock/gmock.h>

namespace zk::platform {
namespace {

using test::TestWindow;
using testing::ElementsAre;

// The handle keeps its value after the window is gone, so a check for null alone would not pass
// the last line.
TEST(EditorWindow, OnlyALiveWindowIsOne)
{
    QZ_Window handle = nullptr;
    EXPECT_FALSE(EditorWindow::FromHandle(handle));
    {
        const TestWindow window([](auto...) { return 0; });
        handle = window.Handle();
        EXPECT_TRUE(EditorWindow::FromHandle(handle));
    }
    EXPECT_FALSE(EditorWindow::FromHandle(handle));
}

TEST(EditorWindow, AsksForTheSizeOfALoadedText)
{
    const ByteBlock stream{1, 2, 3};
    const TestWindow window([&](std::uint32_t message, std::uintptr_t, void* record) -> std::intptr_t {
        switch (message) {
        // Compares addresses, so the stream has to arrive as the caller's own bytes and not as a
        // copy.
        case 0x659: return static_cast<QZ_LoadText*>(record)->stream == stream.data();
        case 0x774: *static_cast<QZ_Size*>(record) = {300, 400}; return 1;
        case 0x24: static_cast<std::int32_t*>(record)[7] = 50; return 0;
        // Has a low word of 0, so it means failure although the whole number is not 0.
        default: return 0x10000;
        }
    });
    const auto editor = EditorWindow::FromHandle(window.Handle()).value();

    EXPECT_TRUE(editor.LoadText(1800, stream));
    EXPECT_EQ(editor.NeededSize().value().height, 400);
    EXPECT_EQ(editor.MinimumSizeInPixels().height, 50);
    EXPECT_FALSE(editor.MeasureText(nullptr)) << "only the low word of the answer counts";
}

TEST(EditorWindow, IsWidenedForOneMeasurementAndAlwaysRestored)
{
    bool accepts = true;
    // For each message its number, its parameter, the record's right edge and the client width at
    // that moment.
    std::vector<std::array<std::int64_t, 4>> seen;
    const TestWindow window([&](std::uint32_t message, std::uintptr_t number, void* record) {
        auto& rect = *static_cast<QZ_Rect*>(record);
        seen.push_back({message, static_cast<std::int64_t>(number), rect.right, window.ClientSize().width});
        rect.bottom = 720;
        return accepts;
    });
    const auto editor = EditorWindow::FromHandle(window.Handle()).value();

    EXPECT_EQ(editor.MeasureTextAtPixelWidth(nullptr, 201).value().bottom, 720);
    EXPECT_THAT(seen, ElementsAre(ElementsAre(0x515, 21, 201, 201), ElementsAre(0x514, 0, 0, 201),
                                  ElementsAre(0x515, 11, 0, 201)));
    EXPECT_EQ(window.ClientSize().width, 640);

    // The handler holds this flag by reference and refuses from here on. The size must return to
    // 640 by 480 on this path too.
    accepts = false;
    EXPECT_FALSE(editor.MeasureTextAtPixelWidth(nullptr, 201));
    EXPECT_EQ(window.ClientSize().width, 640);
    EXPECT_EQ(window.ClientSize().height, 480);
}

} // namespace
} // namespace zk::platform
