// Cuts short what would take most of a fuzzer's time and show it nothing.
#include "platform/memory_probe.h"

#include <cstdint>
#include <zlib.h>

extern "C" decltype(deflateInit2_) __real_deflateInit2_;

/// The linker sends all calls of deflateInit2 here: nothing is compressed.
extern "C" [[gnu::visibility("default")]] int __wrap_deflateInit2_(z_stream* stream, int, int method, int windowBits,
                                                                   int, int strategy, const char* version, int size)
{
    constexpr int kSmallestWindow = 9;
    constexpr int kLeastMemory = 1;
    return __real_deflateInit2_(stream, Z_NO_COMPRESSION, method, windowBits < 0 ? -kSmallestWindow : kSmallestWindow,
                                kLeastMemory, strategy, version, size);
}

/// To see who allocated a block, run the finding again with ASAN_OPTIONS=malloc_context_size=30.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options()
{
    return "malloc_context_size=2:quarantine_size_mb=32:allocator_release_to_os_interval_ms=-1";
}

/// In place of the back end's, which reads the sanitizers' very long memory map. The fuzzers give only good pointers.
zk::platform::MemoryRegion zk::platform::QueryRegion(const void* address) noexcept
{
    return address ? MemoryRegion{.bytesToEnd = INT32_MAX, .readable = true, .writable = true} : MemoryRegion();
}
