/*
 * Imports and round-trips a document whose DrawingML and VML pictures both link to an existing
 * file, while inotify reports whether anything opens that file.
 */
#include "support/drawings.h"
#include "support/export.h"
#include "support/vml.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace zk::test {
namespace {

TEST(LinkedPicture, ItsFileIsNeverOpened)
{
    std::string path = testing::TempDir() + "picture-XXXXXX";
    // The file is created and closed before the watch is set, so the test's own open is not
    // counted.
    close(mkstemp(path.data()));
    const int watcher = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(inotify_add_watch(watcher, path.c_str(), IN_OPEN), 0);

    for (const std::string& target : {path, "file://" + path}) {
        Docx docx(Between(InlineDrawing("<pic:pic><pic:blipFill><a:blip r:link='link'/></pic:blipFill></pic:pic>")) +
                  ParagraphXml(
                      Pict("<v:shape style='width:1in;height:1in'><v:imagedata o:href='" + target + "'/></v:shape>")));
        docx.RelateExternal("link", "image", target);
        EXPECT_EQ(Import(docx).blocks.at(0).objects.size(), 2u) << target;
        RoundTrip(docx);
    }

    inotify_event event{};
    // The watcher does not block, so with no event queued the read fails at once instead of
    // waiting.
    EXPECT_EQ(read(watcher, &event, sizeof(event)), -1);
    close(watcher);
    unlink(path.c_str());
}

} // namespace
} // namespace zk::test
