// The editor window of the batch host: a real window on Windows, a registered callback elsewhere. It answers the
// filter's messages as a host that lays text out does, from the text that it is given, and writes a line for each
// message that it takes, so that what two builds ask of it can be compared.
#pragma once

#include <qz/filter.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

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
    BatchWindow(Kind kind, Log log, Place place = kPlace, QZ_Size clientSize = kClientSize);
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
    QZ_Window handle_ = nullptr;
    std::string fault_;
    std::u16string loaded_;      ///< The text of the first block that 0x659 loaded.
    int loads_ = 0;              ///< How many texts have been loaded.
    std::int32_t layoutWidth_{}; ///< In pixels, as 0x515 fixed it; 0 for the window's own.
};
