#include "support/system.h"

#include "core/errors.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

namespace zk::test {

QZ_File TempFile::Create()
{
    return memfd_create("test", MFD_CLOEXEC);
}

TempFile::~TempFile()
{
    close(static_cast<int>(handle_));
}

void TempFile::Seek(std::uint64_t position) const
{
    lseek(static_cast<int>(handle_), position, SEEK_SET);
}

std::uint8_t* GuardedBytes::MapPages(std::size_t size)
{
    void* pages = mmap(nullptr, size + kPageSize, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    Require(pages != MAP_FAILED && mprotect(pages, size, PROT_READ | PROT_WRITE) == 0, ErrOutOfMemory);
    return static_cast<std::uint8_t*>(pages);
}

GuardedBytes::~GuardedBytes()
{
    munmap(pages_, size_ + kPageSize);
}

void GuardedBytes::ProtectLastPage()
{
    mprotect(pages_ + size_ - kPageSize, kPageSize, PROT_READ);
}

TestWindow::TestWindow(Answer answer, QZ_Size size) : answer_(std::move(answer))
{
    const auto proc = [](void* context, std::uint32_t message, std::uintptr_t number, std::intptr_t record) {
        return (*static_cast<Answer*>(context))(message, number, reinterpret_cast<void*>(record));
    };
    handle_ = QZ_CreateWindow(proc, &answer_, size);
}

TestWindow::~TestWindow()
{
    QZ_DestroyWindow(handle_);
}

void* FindInFilterLibrary(const char* function)
{
    void* library = dlopen(QZ_FILTER_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    return library ? dlsym(library, function) : nullptr;
}

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace zk::test
