// libqz_hostapi: global memory and windows for a host and a filter in one process.
#include "platform/linux/hostapi/handle_table.h"
#include "qz/filter.h"

#include <algorithm>
#include <cstdlib>

namespace {

/// The table does not own the bytes, so that a leak checker reports a block that nobody freed.
struct Block {
    void* data = nullptr;
    std::size_t size = 0;
};

struct Window {
    QZ_WindowProc proc = nullptr;
    void* context = nullptr;
    QZ_Size size{};
};

zk::hostapi::HandleTable<Block> blocks;
zk::hostapi::HandleTable<Window> windows;

} // namespace

QZ_Memory QZ_GlobalAlloc(size_t size)
{
    void* data = std::calloc(std::max<std::size_t>(size, 1), 1);
    QZ_Memory memory = data ? blocks.Add({data, size}) : nullptr;
    if (!memory)
        std::free(data);
    return memory;
}

void QZ_GlobalFree(QZ_Memory memory)
{
    std::free(blocks.Remove(memory).value_or(Block{}).data);
}

size_t QZ_GlobalSize(QZ_Memory memory)
{
    return blocks.Find(memory).value_or(Block{}).size;
}

void* QZ_GlobalData(QZ_Memory memory)
{
    return blocks.Find(memory).value_or(Block{}).data;
}

QZ_Window QZ_CreateWindow(QZ_WindowProc proc, void* context, QZ_Size size)
{
    return windows.Add({proc, context, size});
}

void QZ_DestroyWindow(QZ_Window window)
{
    windows.Remove(window);
}

intptr_t QZ_SendMessage(QZ_Window window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    const auto found = windows.Find(window);
    return found && found->proc ? found->proc(found->context, message, wParam, lParam) : 0;
}

int QZ_GetWindowSize(QZ_Window window, QZ_Size* size)
{
    const auto found = windows.Find(window);
    if (found)
        *size = found->size;
    return found.has_value();
}

void QZ_SetWindowSize(QZ_Window window, QZ_Size size)
{
    windows.Update(window, [&](Window& found) { found.size = size; });
}
