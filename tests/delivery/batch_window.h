// The editor window of the batch host: a real window on Windows, a registered callback elsewhere. It answers the
// filter's messages as a host that lays text out does, from the text that it is given, and writes a line for each
// message that it takes, so that what two builds ask of it can be compared.
#pragma once

#include <qz/filter.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

/// How often a block is locked. Blocks of the host interface elsewhere never move, and take no lock.
unsigned LockCount(QZ_Memory handle);
/// Whether a block is moveable, as every block that the filter gives the host must be: a fixed block's handle is its
/// address. Elsewhere blocks are all alike.
bool IsMoveable(QZ_Memory handle);

/// Holds the windows of several threads back as they answer a query, until every thread has come or a moment has
/// passed since the first came, so that what the filter does next it does on all threads at once: anything that its
/// calls share between threads, such as a buffer for the window's sizes, is then overwritten while another thread still
/// reads it. They go on together to the microsecond, as each waits for the same moment on the clock.
class Rendezvous {
public:
    explicit Rendezvous(int threads) : expected_(threads) {}

    /// Waits for the other threads, but never longer than a moment after the first came, as some may be busy with
    /// other work: those that came go on together.
    void Meet();

    /// A thread that has no more to do is waited for no longer.
    void Leave();

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kLongest{5};
    /// Waking takes each thread a time of its own: they all go on at a moment a little after the last came.
    static constexpr std::chrono::microseconds kStartAfter{300};

    void ReleaseIfAllCame();
    void Release();

    std::mutex mutex_;
    std::condition_variable released_;
    int expected_;
    int arrived_ = 0;
    unsigned round_ = 0; ///< Counts the times that all came.
    Clock::time_point start_;
    Clock::time_point deadline_; ///< When those that came go on without the others.
};

class BatchWindow {
public:
    enum class Kind {
        kAnswering, ///< Answers every message that the host interface names.
        kSilent     ///< Answers none of them, as a window of another program would.
    };

    using Log = std::function<void(const std::string&)>;

    /// Where the window's top left corner is on the screen, in pixels.
    struct Place {
        std::int32_t x = 0;
        std::int32_t y = 0;
        bool operator==(const Place&) const = default;
    };

    /// Away from the screen's corner, with a client area of its own, as a host's window is.
    /// A window of a thread among others meets them at `rendezvous` before it answers the query for the text's size.
    BatchWindow(Kind kind, Log log, Place place = kPlace, QZ_Size clientSize = kClientSize,
                Rendezvous* rendezvous = nullptr);
    BatchWindow(const BatchWindow&) = delete;
    BatchWindow& operator=(const BatchWindow&) = delete;
    ~BatchWindow();

    static constexpr Place kPlace{137, 89};
    static constexpr QZ_Size kClientSize{811, 577};

    QZ_Window Handle() const { return handle_; }

    /// The first thing that a message carried otherwise than the host interface says; empty while all were right.
    const std::string& Fault() const { return fault_; }

    /// Logs the place and the client size, which the filter must have left or restored.
    void LogPlace() const;

    /// What the filter has changed of the place and the client size it was made with; empty when it changed nothing.
    std::string Moved() const;

    /// What the window answers to one message; nothing for one that it leaves to the system.
    std::optional<std::intptr_t> Answer(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);

private:
    std::intptr_t Load(std::uintptr_t wParam, std::intptr_t lParam);
    std::intptr_t NeededSize(std::intptr_t lParam);
    std::optional<std::intptr_t> MinimumSize(std::intptr_t lParam);
    std::intptr_t SetLayoutWidth(std::uintptr_t wParam, std::intptr_t lParam);
    std::intptr_t Measure(std::uintptr_t wParam, std::intptr_t lParam);

    void Expect(bool holds, const std::string& what);
    QZ_Size ClientSize() const;
    Place CurrentPlace() const;
    std::string Describe(Place place, QZ_Size client) const;

    Kind kind_;
    Log log_;
    Place place_;
    QZ_Size clientSize_;
    Rendezvous* rendezvous_;
    QZ_Window handle_ = nullptr;
    std::string fault_;
    std::u16string loaded_;      ///< The text of the first block that 0x659 loaded.
    int loads_ = 0;              ///< How many texts have been loaded.
    std::int32_t layoutWidth_{}; ///< In pixels, as 0x515 fixed it; 0 for the window's own.
};
