// The module that this code is linked into.
#pragma once

#include <windows.h>

extern "C" IMAGE_DOS_HEADER __ImageBase; // NOLINT: the linker's name for it

namespace zk::platform {

inline HMODULE ThisModule()
{
    return reinterpret_cast<HMODULE>(&__ImageBase);
}

} // namespace zk::platform
