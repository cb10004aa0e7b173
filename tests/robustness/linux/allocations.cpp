/*
 * Puts itself between the program and its heap, so that a test can refuse chosen allocations and
 * count the blocks in use. The global operators and the wrapped C functions all end in
 * `__wrap_realloc` or `__wrap_free`, which keep the count, and the former first asks `Refused`.
 * The state is thread-local, so a shortage in one thread leaves the others alone.
 */
#include "robustness/linux/allocations.h"

#include <zlib.h>

#include <cstdlib>
#include <new>

namespace zk::test {
namespace {

thread_local FailingAllocations* failing = nullptr;
// Signed, because a thread that frees blocks from another thread can go below zero.
thread_local std::ptrdiff_t live = 0;

bool Refused()
{
    return failing && failing->Refuse();
}

// zlib keeps an allocator that is set before its init call. Both functions have to be set
// together, as blocks from `operator new` must go back through `operator delete`.
z_stream* WithOurAllocator(z_stream* stream)
{
    stream->zalloc = [](void*, uInt count, uInt size) {
        // Widened first, as the product of two `uInt` values could overflow. zlib is C code that
        // expects null on failure, hence the form that does not throw.
        return operator new (std::size_t{count} * size, std::nothrow);
    };
    stream->zfree = [](void*, void* block) { operator delete(block); };
    return stream;
}

} // namespace

std::ptrdiff_t LiveAllocations()
{
    return live;
}

FailingAllocations::FailingAllocations(std::size_t granted, Shortage shortage) : granted_(granted), shortage_(shortage)
{
    // One object per thread at a time: the destructor clears the pointer and does not bring back
    // an earlier one.
    failing = this;
}

FailingAllocations::~FailingAllocations()
{
    failing = nullptr;
}

bool FailingAllocations::Refuse()
{
    ++asked_;
    // With 2 granted, the first two requests pass and the third is refused. The fourth passes
    // again if the shortage is passing (4 is not 3), and fails if it is lasting (4 > 2).
    return shortage_ == Shortage::kLasting ? asked_ > granted_ : asked_ == granted_ + 1;
}

} // namespace zk::test

// The linker's --wrap leads here what this program and the static expat call. These are the linker's names.
// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
#pragma GCC visibility push(default)
extern "C" {

void* __real_realloc(void* block, std::size_t size);
void __real_free(void* block);
int __real_inflateInit2_(z_stream* stream, int bits, const char* version, int size);
int __real_deflateInit2_(z_stream* stream, int level, int method, int bits, int memory, int strategy,
                         const char* version, int size);

void* __wrap_realloc(void* block, std::size_t size)
{
    void* moved = zk::test::Refused() ? nullptr : __real_realloc(block, size);
    // Only a new block counts. A resized one was counted before, and after a failed resize the old
    // block is still there.
    zk::test::live += moved && !block;
    return moved;
}

void* __wrap_malloc(std::size_t size)
{
    return __wrap_realloc(nullptr, size);
}

void __wrap_free(void* block)
{
    zk::test::live -= block != nullptr;
    __real_free(block);
}

int __wrap_inflateInit2_(z_stream* stream, int bits, const char* version, int size)
{
    return __real_inflateInit2_(zk::test::WithOurAllocator(stream), bits, version, size);
}

int __wrap_deflateInit2_(z_stream* stream, int level, int method, int bits, int memory, int strategy,
                         const char* version, int size)
{
    return __real_deflateInit2_(zk::test::WithOurAllocator(stream), level, method, bits, memory, strategy, version,
                                size);
}
}
#pragma GCC visibility pop
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return __wrap_malloc(size);
}

// The array forms are not replaced, as the standard ones call these operators and so are counted
// too.
void* operator new(std::size_t size)
{
    if (void* block = __wrap_malloc(size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    __wrap_free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    __wrap_free(block);
}
