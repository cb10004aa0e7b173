// The linker sends the fuzzers' calls of deflateInit2 here, so that no time goes into compressing what is thrown away.
#include <zlib.h>

extern "C" decltype(deflateInit2_) __real_deflateInit2_;

extern "C" [[gnu::visibility("default")]] int __wrap_deflateInit2_(z_stream* stream, int, int method, int windowBits,
                                                                   int, int strategy, const char* version,
                                                                   int streamSize)
{
    constexpr int kSmallestWindow = 9;
    constexpr int kLeastMemory = 1;
    return __real_deflateInit2_(stream, Z_NO_COMPRESSION, method, windowBits < 0 ? -kSmallestWindow : kSmallestWindow,
                                kLeastMemory, strategy, version, streamSize);
}
