/*
 * Checks each message's parameters, computes an answer from text it holds or reads, and logs what
 * it did. The window procedure hands a message to Answer, which picks a handler by number. Load
 * leaves its text and a count for NeededSize and MinimumSize, and SetLayoutWidth leaves a width
 * for Measure, which reads a stream of its own; so 0x659 has to come before the size queries, and
 * 0x515 before the 1300 it affects. Wrong parameters are kept as text by Expect, not thrown. Where
 * several threads have windows, the two size queries first pass through the shared Rendezvous.
 */
#include "batch_window.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// What the messages are, as the host interface numbers them; not taken from the header, which is what is tried.
constexpr std::uint32_t kGetMinMaxInfo = 0x24;
constexpr std::uint32_t kPrepareMeasuring = 0x491;
constexpr std::uint32_t kMeasureText = 0x514; // 1300, which the export sends too
constexpr std::uint32_t kSetLayoutWidth = 0x515;
constexpr std::uint32_t kLoadText = 0x659;
constexpr std::uint32_t kGetNeededSize = 0x774;

constexpr std::uint16_t kInterfaceVersion = 1800;
constexpr std::size_t kPointerGrowth = sizeof(void*) - 4; // A 64-bit build widens the pointers of the records.

// The layout of the record that comes with 0x659, in a 32-bit host.
constexpr std::size_t kLoadTextSize = 48 + kPointerGrowth;
// The stream pointer at byte 10 takes 4 or 8 bytes, so only what follows it shifts: the format is
// at byte 18 in a 32-bit build and 22 in a 64-bit one, and the record is 48 or 52 bytes long.
constexpr std::size_t kLoadVersionAt = 0, kLoadPositionAt = 2, kLoadStreamAt = 10, kLoadFormatAt = 18 + kPointerGrowth;

// A host that lays text out in lines of 120 twips for a character and 280 for a line, at 96 pixels to the inch.
constexpr std::int32_t kCharacterWidth = 120, kLineHeight = 280, kTwipsPerPixel = 15;

// Copies instead of casting the address, since offsets such as 2 and 10 need not suit the
// alignment of a 32-bit value or a pointer. It checks no bounds: the caller must know that the
// bytes are there.
template <class Value>
Value At(const unsigned char* bytes, std::size_t offset)
{
    Value value{};
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
}

std::string Rect(const QZ_Rect& rect)
{
    return "{" + std::to_string(rect.left) + ", " + std::to_string(rect.top) + ", " + std::to_string(rect.right) +
           ", " + std::to_string(rect.bottom) + "}";
}

/// What the window knows of a host document stream: the number of blocks and the text of the first.
struct StreamText {
    std::uint16_t blocks = 0;
    std::u16string text;

    std::string Describe() const
    {
        // The size counts UTF-16 units, so a character outside the basic plane counts as two.
        return "a stream of " + std::to_string(blocks) + " blocks, the first of " + std::to_string(text.size()) +
               " characters";
    }

    /// The paragraphs' lengths in characters.
    std::vector<std::size_t> Paragraphs() const
    {
        // Starting with one empty paragraph gives an empty text the lengths {0}, so the result is
        // never empty.
        std::vector<std::size_t> lengths{0};
        for (const char16_t unit : text) {
            if (unit == u'\n')
                lengths.push_back(0);
            else
                ++lengths.back();
        }
        // A final line break ends its paragraph and opens no new one: "ab\ncd\n" gives {2, 2, 0}
        // and then {2, 2}. Only one is dropped, so "a\n\n" stays {1, 0}.
        if (lengths.size() > 1 && lengths.back() == 0)
            lengths.pop_back();
        return lengths;
    }

    // Taking the maximum of an empty range is undefined; Paragraphs always gives at least one
    // length.
    std::size_t Longest() const { return std::ranges::max(Paragraphs()); }
};

/// Reads a stream's header and its first block's text; `size` bounds it where the window knows it.
StreamText ReadStream(const unsigned char* bytes, std::size_t size)
{
    // `end` is the offset just past the bytes about to be read, so a stream that ends exactly
    // there passes. It has to be called before each read that it covers. With a size of SIZE_MAX
    // it never throws.
    const auto need = [&](std::size_t end) {
        if (end > size)
            throw std::runtime_error("the stream ends at byte " + std::to_string(size));
    };
    need(14);
    StreamText stream{.blocks = At<std::uint16_t>(bytes, 2)};
    const auto first = At<std::uint32_t>(bytes, 4);
    // `first` is the first block's offset from the start of the stream; below 14 the block would
    // overlap the header.
    if (At<std::uint16_t>(bytes, 0) != kInterfaceVersion || stream.blocks == 0 || first < 14)
        throw std::runtime_error("its header is not that of a host document stream");
    need(std::size_t{first} + 4);
    const auto length = At<std::uint32_t>(bytes, first);
    // The upper half of the word must be 2 and the lower half is the number of units: 0x00020005
    // announces 5 characters.
    if (length >> 16 != 2)
        throw std::runtime_error("its first block has no UTF-16 text");
    const std::size_t characters = length & 0xFFFF;
    // There must be room for one unit more than the count, though that unit is not copied. With a
    // block at 14 and 5 characters, the stream must have at least 14 + 4 + 12 = 30 bytes.
    need(first + 4 + 2 * (characters + 1));
    stream.text.resize(characters);
    std::memcpy(stream.text.data(), bytes + first + 4, 2 * characters);
    return stream;
}

/// A stream that the filter hands over in global memory, which it keeps.
StreamText ReadStream(std::uintptr_t handle)
{
    const auto memory = reinterpret_cast<QZ_Memory>(handle);
#ifdef _WIN32
    const auto* bytes = static_cast<const unsigned char*>(GlobalLock(memory));
    if (!bytes)
        throw std::runtime_error("its handle is no global memory");
    // Unlocks when ReadStream throws as well; a lock left behind would show up in later LockCount
    // checks.
    struct Unlock {
        QZ_Memory memory;
        ~Unlock() { GlobalUnlock(memory); }
    } unlock{memory};
    // The text is copied into the result before the block is unlocked. GlobalSize may be more than
    // was asked for at allocation, so the bound can be a little loose.
    return ReadStream(bytes, GlobalSize(memory));
#else
    const auto* bytes = static_cast<const unsigned char*>(QZ_GlobalData(memory));
    if (!bytes)
        throw std::runtime_error("its handle is no global memory");
    return ReadStream(bytes, QZ_GlobalSize(memory));
#endif
}

#ifdef _WIN32
constexpr wchar_t kClassName[] = L"BatchHostEditor";
// A caption and a border make the outer size differ from the client's; as a popup, the system sets no least size.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION;

// The host pointer comes with WM_NCCREATE. Messages that the system sends before it find no
// pointer and go to DefWindowProcW.
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    // The test is whether there is an answer, not whether it is nonzero: an answer of 0 is
    // returned too and keeps the message from DefWindowProcW.
    if (auto* host = reinterpret_cast<BatchWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
        if (const auto answer = host->Answer(message, wParam, lParam))
            return *answer;
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND MakeWindow(BatchWindow* host, BatchWindow::Place place, QZ_Size client)
{
    // A class name can be registered only once in a process, and several threads make windows; the
    // initialisation of a local static runs once, with other threads waiting for it.
    static const ATOM windowClass = [] {
        WNDCLASSEXW description{.cbSize = sizeof description,
                                .lpfnWndProc = WindowProc,
                                .hInstance = GetModuleHandleW(nullptr),
                                .lpszClassName = kClassName};
        return RegisterClassExW(&description);
    }();
    // The rectangle starts as the client area and is grown by caption and border, which makes left
    // and top negative; the outer size is therefore a difference, not right and bottom alone.
    RECT outer{0, 0, client.width, client.height};
    if (!windowClass || !AdjustWindowRectEx(&outer, kStyle, FALSE, 0))
        return nullptr;
    return CreateWindowExW(0, kClassName, L"Batch host", kStyle, place.x, place.y, outer.right - outer.left,
                           outer.bottom - outer.top, nullptr, nullptr, GetModuleHandleW(nullptr), host);
}
#else
std::intptr_t WindowProc(void* context, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)
{
    // There is no system procedure to pass a message on to here, so one without an answer gives 0.
    return static_cast<BatchWindow*>(context)->Answer(message, wParam, lParam).value_or(0);
}
#endif

} // namespace

unsigned LockCount([[maybe_unused]] QZ_Memory handle)
{
#ifdef _WIN32
    // For an invalid handle GlobalFlags gives GMEM_INVALID_HANDLE, which has no bits in this mask,
    // so such a handle counts as not locked.
    return GlobalFlags(handle) & GMEM_LOCKCOUNT;
#else
    return 0;
#endif
}

bool IsMoveable([[maybe_unused]] QZ_Memory handle)
{
#ifdef _WIN32
    // The lock is taken only to compare the address with the handle, and is given back at once, so
    // the count ends as it was. A handle that cannot be locked counts as not moveable.
    const void* bytes = GlobalLock(handle);
    if (bytes)
        GlobalUnlock(handle);
    return bytes && bytes != handle;
#else
    return true;
#endif
}

void Rendezvous::Meet()
{
    std::unique_lock lock(mutex_);
    // Has to be read before ReleaseIfAllCame, which may advance round_. The last thread to come
    // then finds the round already changed and does not wait.
    const unsigned round = round_;
    ++arrived_;
    ReleaseIfAllCame();
    // Only the first of a round sets the deadline. When the last comer has just released the
    // round, arrived_ is 0 again and the deadline stays.
    if (arrived_ == 1)
        deadline_ = Clock::now() + kLongest;
    // Those that came by the first one's deadline go on together.
    if (!released_.wait_until(lock, deadline_, [&] { return round_ != round; }))
        Release();
    // Copied under the lock, as the release of a later round overwrites start_.
    const Clock::time_point start = start_;
    lock.unlock();
    // Spins instead of sleeping, because waking from a sleep would spread the threads out again.
    // The mutex is free by now, so others can come or leave meanwhile.
    while (Clock::now() < start) {
    }
}

void Rendezvous::Leave()
{
    const std::scoped_lock lock(mutex_);
    --expected_;
    // One thread fewer may complete the round: with 6 expected and 5 waiting, the sixth's leaving
    // releases the five.
    ReleaseIfAllCame();
}

void Rendezvous::ReleaseIfAllCame()
{
    // Without the second condition, the last thread to leave would start a round with nobody in
    // it, as 0 >= 0 holds.
    if (arrived_ >= expected_ && arrived_ != 0)
        Release();
}

// The caller must hold mutex_. Waiters test round_ and not arrived_, since arrived_ may already
// count the comers of the next round when they wake. On a timeout the first thread to wake
// releases the round, and the others then see it changed.
void Rendezvous::Release()
{
    arrived_ = 0;
    ++round_;
    start_ = Clock::now() + kStartAfter;
    released_.notify_all();
}

BatchWindow::BatchWindow(Kind kind, Log log, Place place, QZ_Size clientSize, Rendezvous* rendezvous)
    : kind_(kind), log_(std::move(log)), place_(place), clientSize_(clientSize), rendezvous_(rendezvous)
{
#ifdef _WIN32
    // Messages reach Answer while the window is still being made. By now every member has its
    // initial value, which is why this is done in the constructor's body.
    handle_ = MakeWindow(this, place, clientSize);
#else
    handle_ = QZ_CreateWindow(WindowProc, this, clientSize);
#endif
    if (!handle_)
        throw std::runtime_error("cannot make a window; is there a display?");
}

BatchWindow::~BatchWindow()
{
#ifdef _WIN32
    // Destroying the window sends it messages too, which Answer takes while the members still
    // exist.
    DestroyWindow(static_cast<HWND>(handle_));
#else
    QZ_DestroyWindow(handle_);
#endif
}

QZ_Size BatchWindow::ClientSize() const
{
#ifdef _WIN32
    RECT client{};
    GetClientRect(static_cast<HWND>(handle_), &client);
    return {client.right - client.left, client.bottom - client.top};
#else
    QZ_Size size{};
    QZ_GetWindowSize(handle_, &size);
    return size;
#endif
}

BatchWindow::Place BatchWindow::CurrentPlace() const
{
#ifdef _WIN32
    RECT outer{};
    GetWindowRect(static_cast<HWND>(handle_), &outer);
    return {outer.left, outer.top};
#else
    // A window of the host interface has a size alone: it stays where the host put it.
    return place_;
#endif
}

std::string BatchWindow::Describe(Place place, QZ_Size client) const
{
    return "at " + std::to_string(place.x) + ", " + std::to_string(place.y) + ", client " +
           std::to_string(client.width) + " x " + std::to_string(client.height);
}

void BatchWindow::LogPlace() const
{
    log_("window: " + Describe(CurrentPlace(), ClientSize()));
}

std::string BatchWindow::Moved() const
{
    const Place place = CurrentPlace();
    const QZ_Size client = ClientSize();
    if (place == place_ && client.width == clientSize_.width && client.height == clientSize_.height)
        return {};
    return "the window made " + Describe(place_, clientSize_) + " is now " + Describe(place, client);
}

// Keeps the first fault only, and does not stop the handler: one that cannot go on has to return
// by itself.
void BatchWindow::Expect(bool holds, const std::string& what)
{
    if (!holds && fault_.empty())
        fault_ = what;
}

std::optional<std::intptr_t> BatchWindow::Answer(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)
{
    if (kind_ == Kind::kSilent)
        return std::nullopt;
    // Handlers may throw, as ReadStream does, but an exception must not pass through the window
    // procedure into the code that called it. It becomes a fault and the answer 0.
    try {
        switch (message) {
        case kPrepareMeasuring:
            Expect(wParam == 16 && lParam == 0, "0x491 came with other parameters than 16 and 0");
            log_("window: 0x491");
            return 1;
        case kLoadText: return Load(wParam, lParam);
        case kGetNeededSize: return NeededSize(lParam);
        case kGetMinMaxInfo: return MinimumSize(lParam);
        case kSetLayoutWidth: return SetLayoutWidth(wParam, lParam);
        case kMeasureText: return Measure(wParam, lParam);
        }
    } catch (const std::exception& failure) {
        Expect(false, "message " + std::to_string(message) + ": " + failure.what());
        return 0;
    }
    return std::nullopt;
}

std::intptr_t BatchWindow::Load(std::uintptr_t wParam, std::intptr_t lParam)
{
    const auto* record = reinterpret_cast<const unsigned char*>(lParam);
    Expect(wParam == 0 && record, "0x659 came without its record");
    if (!record)
        return 0;
    // Every byte of the record is fixed but the stream's pointer.
    for (std::size_t at = 0; at < kLoadTextSize; ++at) {
        const bool isFixed = at < kLoadStreamAt || at >= kLoadStreamAt + sizeof(void*);
        // Bytes 0 to 5 hold the version and the position and, like the two bytes of the format,
        // are compared by value below. The rest, but for the pointer, must be zero.
        const bool isZero = at >= kLoadPositionAt + 4 && at != kLoadFormatAt && at != kLoadFormatAt + 1;
        if (isFixed && isZero && record[at] != 0) {
            Expect(false, "0x659's record has " + std::to_string(record[at]) + " at byte " + std::to_string(at));
            return 0;
        }
    }
    const auto version = At<std::uint16_t>(record, kLoadVersionAt);
    const auto position = At<std::uint32_t>(record, kLoadPositionAt);
    const auto format = At<std::uint16_t>(record, kLoadFormatAt);
    const auto* stream = At<const unsigned char*>(record, kLoadStreamAt);
    if (version != kInterfaceVersion || position != 0xFFFFFFFF || format != 10 || !stream) {
        Expect(false, "0x659's record holds version " + std::to_string(version) + ", position " +
                          std::to_string(position) + " and format " + std::to_string(format));
        return 0;
    }
    // The record gives a pointer without a size, so no bound is known and only the checks of the
    // header and the block apply. If they throw, loaded_ and loads_ keep their values.
    const StreamText text = ReadStream(stream, SIZE_MAX);
    loaded_ = text.text;
    // The count decides which texts NeededSize answers: the first and third, not the second.
    ++loads_;
    log_("window: 0x659 loads " + text.Describe());
    return 1;
}

std::intptr_t BatchWindow::NeededSize(std::intptr_t lParam)
{
    auto* size = reinterpret_cast<QZ_Size*>(lParam);
    Expect(size && size->width == 0 && size->height == 0, "0x774 came without a zeroed size");
    // Every second text this host cannot tell, so that the filter asks for the least size.
    if (!size || loads_ % 2 == 0) {
        log_("window: 0x774, no answer");
        return 0;
    }
    if (rendezvous_)
        rendezvous_->Meet();
    // The block count is a filler; only the text matters here. For "abc\nde" the longest paragraph
    // has 3 characters and there are 2, so the answer is 720 + 3 * 120 = 1080 by 2 * 280 = 560.
    const StreamText text{1, loaded_};
    *size = {static_cast<std::int32_t>(720 + kCharacterWidth * text.Longest()),
             static_cast<std::int32_t>(kLineHeight * text.Paragraphs().size())};
    log_("window: 0x774 answers " + std::to_string(size->width) + " x " + std::to_string(size->height));
    return 1;
}

std::optional<std::intptr_t> BatchWindow::MinimumSize(std::intptr_t lParam)
{
    auto* limits = reinterpret_cast<QZ_MinMaxInfo*>(lParam);
    const QZ_MinMaxInfo zero{};
    // The system asks too, as it resizes the window, with its own values filled in: those are its own to answer.
    if (!limits || std::memcmp(limits, &zero, sizeof zero) != 0)
        return std::nullopt;
    if (rendezvous_)
        rendezvous_->Meet();
    // In pixels here: "abc\nde" gives 40 + 3 * 6 = 58 by 2 * 19 = 38. The other fields of the
    // record stay zero.
    const StreamText text{1, loaded_};
    limits->minTrackSize = {static_cast<std::int32_t>(40 + 6 * text.Longest()),
                            static_cast<std::int32_t>(19 * text.Paragraphs().size())};
    log_("window: WM_GETMINMAXINFO answers " + std::to_string(limits->minTrackSize.width) + " x " +
         std::to_string(limits->minTrackSize.height) + " pixels");
    // An answer of 0, unlike std::nullopt, which would pass the message on to the system.
    return 0;
}

std::intptr_t BatchWindow::SetLayoutWidth(std::uintptr_t wParam, std::intptr_t lParam)
{
    const auto* widths = reinterpret_cast<const QZ_Rect*>(lParam);
    Expect(widths != nullptr, "0x515 came without its widths");
    if (!widths)
        return 0;
    const std::int32_t width = widths->left;
    // 21 fixes a width, given in both left and right, as in {400, 0, 400, 0}, with the client area
    // already 400 pixels wide. 11 comes with zeros and releases it.
    if (wParam == 21) {
        Expect(width > 0 && widths->top == 0 && widths->right == width && widths->bottom == 0,
               "0x515 21 came with " + Rect(*widths));
        Expect(ClientSize().width == width, "0x515 21 came for a width of " + std::to_string(width) +
                                                " pixels with the client area " + std::to_string(ClientSize().width) +
                                                " wide");
        // The filter widens the window where it stands, and leaves its height.
        const Place place = CurrentPlace();
        const QZ_Size client = ClientSize();
        Expect(place == place_ && client.height == clientSize_.height, "0x515 21 came with the window made " +
                                                                           Describe(place_, clientSize_) + " now " +
                                                                           Describe(place, client));
        // Kept even when a check above failed, so that later measurements follow what was asked.
        layoutWidth_ = width;
    } else {
        Expect(wParam == 11 && width == 0 && widths->top == 0 && widths->right == 0 && widths->bottom == 0,
               "0x515 " + std::to_string(wParam) + " came with " + Rect(*widths));
        layoutWidth_ = 0;
    }
    // The filter widens the window to the layout width first.
    log_("window: 0x515 " + std::to_string(wParam) + " " + Rect(*widths) + ", client " +
         std::to_string(ClientSize().width) + " pixels wide");
    return 1;
}

std::intptr_t BatchWindow::Measure(std::uintptr_t wParam, std::intptr_t lParam)
{
    auto* extent = reinterpret_cast<QZ_Rect*>(lParam);
    // `right` is left out of this check, as it may carry a width to measure at.
    Expect(extent && extent->left == 0 && extent->top == 0 && extent->bottom == 0,
           "1300 came without a rectangle {0, 0, width, 0}");
    // A text box is measured at the layout width, with a rectangle that is all zero.
    Expect(!extent || layoutWidth_ == 0 || extent->right == 0, "1300 came at a layout width with a width of its own");
    // A block that the filter hands to the host is unlocked, as every block that they hand each other.
    const auto stream = reinterpret_cast<QZ_Memory>(wParam);
    // Has to come before ReadStream, which on Windows locks the block itself while it reads.
    Expect(LockCount(stream) == 0, "1300 came with a stream locked " + std::to_string(LockCount(stream)) + " times");
    Expect(IsMoveable(stream), "1300 came with a stream in a block that is not moveable");
    if (!extent)
        return 0;
    const StreamText text = ReadStream(wParam);
    // Taken before the answer overwrites the rectangle, since the log line shows both.
    const std::string asked = Rect(*extent);
    // The fixed layout width comes first, then the rectangle's own, then the client area's: 811
    // pixels make 12165 twips. The least value of 1 keeps the division below from dividing by
    // zero.
    const std::int32_t width = std::max(1, layoutWidth_ > 0    ? layoutWidth_ * kTwipsPerPixel
                                           : extent->right > 0 ? extent->right
                                                               : ClientSize().width * kTwipsPerPixel);
    std::int32_t lines = 0;
    // Rounds up to whole lines: 30 characters take 3600 twips, which at a width of 2000 gives
    // (3600 + 1999) / 2000 = 2 lines. An empty paragraph would come to 0 and is counted as one
    // line.
    for (const std::size_t length : text.Paragraphs())
        lines += std::max<std::int32_t>(1, static_cast<std::int32_t>((length * kCharacterWidth + width - 1) / width));
    *extent = {0, 0, std::min<std::int32_t>(width, static_cast<std::int32_t>(kCharacterWidth * text.Longest())),
               kLineHeight * lines};
    log_("window: 1300 " + asked + " measures " + text.Describe() + " as " + Rect(*extent));
    return 1;
}
