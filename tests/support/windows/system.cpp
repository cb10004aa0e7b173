#include "support/system.h"

#include "core/errors.h"

#include <windows.h>

namespace zk::test {
namespace {

LRESULT CALLBACK AnswerMessage(HWND window, UINT message, WPARAM number, LPARAM record)
{
    const auto* answer = reinterpret_cast<TestWindow::Answer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (answer && (message >= WM_USER || message == WM_GETMINMAXINFO))
        return (*answer)(message, number, reinterpret_cast<void*>(record));
    // Left to the system, a change of size would send a WM_GETMINMAXINFO that is not the filter's.
    return message == WM_WINDOWPOSCHANGING ? 0 : DefWindowProcW(window, message, number, record);
}

} // namespace

QZ_File TempFile::Create()
{
    wchar_t folder[MAX_PATH + 1] = {};
    wchar_t path[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH, folder);
    GetTempFileNameW(folder, L"qz", 0, path);
    return reinterpret_cast<QZ_File>(
        CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_FLAG_DELETE_ON_CLOSE, nullptr));
}

TempFile::~TempFile()
{
    CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

void TempFile::Seek(std::uint64_t position) const
{
    LARGE_INTEGER distance{};
    distance.QuadPart = position;
    SetFilePointerEx(reinterpret_cast<HANDLE>(handle_), distance, nullptr, FILE_BEGIN);
}

std::uint8_t* GuardedBytes::MapPages(std::size_t size)
{
    void* pages = VirtualAlloc(nullptr, size + kPageSize, MEM_RESERVE, PAGE_NOACCESS);
    Require(pages && VirtualAlloc(pages, size, MEM_COMMIT, PAGE_READWRITE), ErrOutOfMemory);
    return static_cast<std::uint8_t*>(pages);
}

GuardedBytes::~GuardedBytes()
{
    VirtualFree(pages_, 0, MEM_RELEASE);
}

void GuardedBytes::ProtectLastPage()
{
    DWORD before = 0;
    VirtualProtect(pages_ + size_ - kPageSize, kPageSize, PAGE_READONLY, &before);
}

TestWindow::TestWindow(Answer answer, QZ_Size size) : answer_(std::move(answer))
{
    const WNDCLASSW type{.lpfnWndProc = AnswerMessage, .lpszClassName = L"TestWindow"};
    RegisterClassW(&type);
    // A message-only window needs no display.
    const HWND window = CreateWindowW(
        type.lpszClassName, L"", WS_CHILD | WS_BORDER, 0, 0, size.width + 2 * GetSystemMetrics(SM_CXBORDER),
        size.height + 2 * GetSystemMetrics(SM_CYBORDER), HWND_MESSAGE, nullptr, nullptr, nullptr);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&answer_));
    handle_ = window;
}

TestWindow::~TestWindow()
{
    DestroyWindow(static_cast<HWND>(handle_));
}

void* FindInFilterLibrary(const char* function)
{
    const HMODULE library = LoadLibraryA(QZ_FILTER_LIBRARY);
    return library ? reinterpret_cast<void*>(GetProcAddress(library, function)) : nullptr;
}

double ThreadSeconds()
{
    FILETIME created{};
    FILETIME exited{};
    FILETIME kernel{};
    FILETIME user{};
    GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
    const auto ticks = [](const FILETIME& time) {
        return (std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
    };
    constexpr double kTickSeconds = 1e-7;
    return static_cast<double>(ticks(kernel) + ticks(user)) * kTickSeconds;
}

} // namespace zk::test
