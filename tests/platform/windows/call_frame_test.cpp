/*
 * Runs faulty calls inside RunInFrame and checks that each ends as an error code, with the thread
 * still usable and its COM apartment unchanged.
 */
#include "exports/frame.h"

#include <cstring>
#include <memory>

#include <gtest/gtest.h>
#include <malloc.h>
#include <objbase.h>

namespace zk {
namespace {

// CoInitialize answers S_OK only on a thread without an apartment. Each success, S_FALSE included,
// must be balanced; a refusal over a different mode must not.
bool InApartment()
{
    const HRESULT result = CoInitialize(nullptr);
    if (SUCCEEDED(result))
        CoUninitialize();
    return result != S_OK;
}

// Ends only when the stack does. The volatile and the addition after the call keep the compiler
// from turning it into a loop.
int Recurse(int depth)
{
    Require(depth >= 0, ErrBadInput);
    const volatile int deeper = depth + 1;
    return deeper > 0 ? Recurse(deeper) + 1 : 0;
}

TEST(CallFrame, AHardwareFaultUnwindsAndEndsAsAnInternalError)
{
    const auto held = std::make_shared<int>();
    volatile int* volatile nowhere = nullptr;
    volatile int zero = 0;

    EXPECT_EQ(RunInFrame([&] {
                  const auto copy = held; // NOLINT: its release is what is tested
                  *nowhere = 1;
              }),
              ErrInternal);
    // A count of 1 shows that the copy's destructor ran during unwinding.
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(RunInFrame([&] { zero = 100 / zero; }), ErrInternal);
}

TEST(CallFrame, AFaultThatCannotUnwindEndsAsAnInternalErrorToo)
{
    char* volatile nowhere = nullptr;
    const volatile std::size_t size = 64;
    const auto copyInTheSystem = [&] { std::memcpy(nowhere, std::string(size, 'x').data(), size); };
    // An exception cannot leave a noexcept function without ending the process, so this fault
    // needs another way out.
    const auto writeWithoutThrowing = [&]() noexcept { *nowhere = 1; };
    const auto raiseAsAHostMay = [] { RaiseException(0xE0000001, EXCEPTION_NONCONTINUABLE, 0, nullptr); };

    EXPECT_EQ(RunInFrame(copyInTheSystem), ErrInternal);
    EXPECT_EQ(RunInFrame(writeWithoutThrowing), ErrInternal);
    EXPECT_EQ(RunInFrame(raiseAsAHostMay), ErrInternal);
    // The frame has to leave its apartment even when the call was abandoned.
    EXPECT_FALSE(InApartment());

    // Only the innermost call is given up, and exceptions work as before.
    EXPECT_EQ(RunInFrame([&] {
                  EXPECT_EQ(RunInFrame(copyInTheSystem), ErrInternal);
                  ThrowError(ErrVersion);
              }),
              ErrVersion);
}

TEST(CallFrame, AThreadSurvivesOneStackOverflowAfterAnother)
{
    // Wine commits a whole stack at once. This gives it a guard page that moves down, as on Windows.
    _resetstkoflw();

    EXPECT_EQ(RunInFrame([] { Recurse(0); }), ErrInternal);
    // Works only if the guard page was put back after the first overflow.
    EXPECT_EQ(RunInFrame([] { Recurse(0); }), ErrInternal);
}

TEST(CallFrame, LeavesAloneAFaultThatTheSystemHandles)
{
    // IsBadReadPtr causes the fault and handles it itself, so the frame must not step in first.
    EXPECT_EQ(RunInFrame([] { EXPECT_TRUE(IsBadReadPtr(reinterpret_cast<void*>(16), 1)); }), Success);
}

TEST(CallFrame, LeavesTheThreadsApartmentAsItWas)
{
    RunInFrame([] { EXPECT_TRUE(InApartment()); });
    EXPECT_FALSE(InApartment());

    // An apartment of the caller's own, in the other mode, has to outlast the call.
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    EXPECT_EQ(RunInFrame([] {}), Success);
    EXPECT_TRUE(InApartment());
    CoUninitialize();
}

} // namespace
} // namespace zk
