// What a host would bring from its system: files, a window, memory that cannot be touched.
#pragma once

#include "platform/bytes.h"
#include "qz/filter.h"

#include <functional>

namespace zk::test {

/// An open file that is gone afterwards.
class TempFile {
public:
    /// Holds `content` and stands at `position`.
    explicit TempFile(ByteSpan content = {}, std::uint64_t position = 0);
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile();

    QZ_File Handle() const { return handle_; }
    void Seek(std::uint64_t position) const;

    /// All that the file holds now; it is left standing at its end.
    ByteBlock Content() const;

private:
    static QZ_File Create();

    QZ_File handle_ = Create();
};

/// Bytes that end where readable memory ends.
class GuardedBytes {
public:
    explicit GuardedBytes(ByteSpan content);
    GuardedBytes(const GuardedBytes&) = delete;
    GuardedBytes& operator=(const GuardedBytes&) = delete;
    ~GuardedBytes();

    std::uint8_t* Data() const { return data_; }

    /// Makes the page with the last bytes read-only.
    void ProtectLastPage();

    static constexpr std::size_t kPageSize = 4096;

private:
    /// Pages that can be read and written, with one behind them that cannot.
    static std::uint8_t* MapPages(std::size_t size);

    std::size_t size_;
    std::uint8_t* pages_;
    std::uint8_t* data_;
};

/// An editor window that answers the filter's own messages, and QZ_MSG_GET_MIN_MAX_INFO, with a function.
class TestWindow {
public:
    using Answer = std::function<std::intptr_t(std::uint32_t message, std::uintptr_t number, void* record)>;

    explicit TestWindow(Answer answer, QZ_Size size = {640, 480});
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;
    ~TestWindow();

    QZ_Window Handle() const { return handle_; }

    /// In pixels.
    QZ_Size ClientSize() const;

private:
    Answer answer_;
    QZ_Window handle_ = nullptr;
};

/// Loads the built filter library by its name, as a host does, and finds a function in it; null when that fails.
void* FindInFilterLibrary(const char* function);

/// The processor time that the calling thread has taken so far, which other work on a busy machine leaves alone. The
/// clock may tick as coarsely as every 16 ms.
double ThreadSeconds();

/// The processor time of one pass of the work, over as many passes as that clock needs.
template <class Work>
double SecondsPerPass(Work work)
{
    constexpr double kLeast = 0.25;
    const double start = ThreadSeconds();
    double taken = 0;
    int passes = 0;
    for (; taken < kLeast; taken = ThreadSeconds() - start, ++passes)
        work();
    return taken / passes;
}

} // namespace zk::test
