#include "support/system.h"

#include "core/file_io.h"
#include "platform/files.h"
#include "platform/window_system.h"

#include <algorithm>

namespace zk::test {

TempFile::TempFile(ByteSpan content, std::uint64_t position)
{
    WriteFileExact(handle_, content, ErrWrite);
    Seek(position);
}

ByteBlock TempFile::Content() const
{
    ByteBlock content(static_cast<std::size_t>(platform::FileSize(handle_).value()));
    Seek(0);
    ReadFileExact(handle_, content, ErrRead);
    return content;
}

GuardedBytes::GuardedBytes(ByteSpan content)
    : size_((content.size() / kPageSize + 1) * kPageSize), pages_(MapPages(size_)),
      data_(pages_ + size_ - content.size())
{
    std::ranges::copy(content, data_);
}

QZ_Size TestWindow::ClientSize() const
{
    return platform::QueryWindow(handle_).value().client;
}

} // namespace zk::test
