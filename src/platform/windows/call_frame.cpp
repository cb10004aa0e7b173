// GCC has no structured exception handling. A vectored handler does its work: it makes the faulting instruction look
// like a call of a function that throws, and -fnon-call-exceptions lets the stack unwind from there.
//
// That cannot serve a fault in the system's or the host's code, nor one in a function that may not throw. As a last
// resort these jump back to the frame: what the call had allocated is lost, but the host and its documents live on.
#include "platform/call_frame.h"

#include "platform/windows/this_module.h"

#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <utility>

#include <malloc.h>
#include <objbase.h>

namespace zk::platform {
namespace {

constexpr ULONG kStackForUnwinding = 32 * 1024;

class HardwareFault : public std::exception {};

struct ThreadState {
    std::jmp_buf* frame = nullptr; ///< Of the innermost call; null outside any.
    bool stackOverflowed = false;
};

thread_local ThreadState thisThread;

bool IsHardwareFault(DWORD code)
{
    switch (code) {
    case EXCEPTION_ACCESS_VIOLATION:
    case EXCEPTION_IN_PAGE_ERROR:
    case EXCEPTION_STACK_OVERFLOW:
    case EXCEPTION_ILLEGAL_INSTRUCTION:
    case EXCEPTION_PRIV_INSTRUCTION:
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
    case EXCEPTION_INT_OVERFLOW:
    // A host may have unmasked these.
    case EXCEPTION_FLT_DIVIDE_BY_ZERO:
    case EXCEPTION_FLT_INVALID_OPERATION:
    case EXCEPTION_FLT_OVERFLOW: return true;
    default: return false;
    }
}

/// Faults elsewhere are left alone: the system and the host may well handle their own.
bool IsOwnCode(const void* address)
{
    MEMORY_BASIC_INFORMATION info{};
    return VirtualQuery(address, &info, sizeof info) && info.AllocationBase == ThisModule();
}

/// A fault finds the stack at any alignment.
[[noreturn, gnu::force_align_arg_pointer]] void ThrowHardwareFault()
{
    throw HardwareFault();
}

void SimulateCall(CONTEXT& context, void (*function)())
{
#ifdef _WIN64
    auto& stack = context.Rsp;
    auto& instruction = context.Rip;
#else
    auto& stack = context.Esp;
    auto& instruction = context.Eip;
#endif
    // The unwinder looks up the byte before a return address, which must belong to the faulting instruction.
    stack -= sizeof(std::uintptr_t);
    *reinterpret_cast<std::uintptr_t*>(stack) = instruction + 1;
    instruction = reinterpret_cast<std::uintptr_t>(function);
}

LONG CALLBACK TranslateStructuredException(EXCEPTION_POINTERS* fault)
{
    const EXCEPTION_RECORD& record = *fault->ExceptionRecord;
    if (!IsHardwareFault(record.ExceptionCode) || !IsOwnCode(record.ExceptionAddress) || !thisThread.frame)
        return EXCEPTION_CONTINUE_SEARCH;

    if (record.ExceptionCode == EXCEPTION_STACK_OVERFLOW)
        thisThread.stackOverflowed = true;
    SimulateCall(*fault->ContextRecord, ThrowHardwareFault);
    return EXCEPTION_CONTINUE_EXECUTION;
}

/// Is offered only what no function inside the call has handled.
EXCEPTION_DISPOSITION NTAPI AbandonOnException(EXCEPTION_RECORD* record, void*, CONTEXT*, void*)
{
    if ((record->ExceptionFlags & EXCEPTION_UNWIND) != 0)
        return ExceptionContinueSearch;
    if (record->ExceptionCode == EXCEPTION_STACK_OVERFLOW)
        thisThread.stackOverflowed = true;
    std::longjmp(*thisThread.frame, 1);
}

/// The C++ run-time is linked in, so its terminate handler is the filter's alone.
[[noreturn]] void AbandonOnTerminate()
{
    if (thisThread.frame)
        std::longjmp(*thisThread.frame, 1);
    std::abort();
}

/// Takes a place in the thread's chain of exception handlers, as __try does. 32-bit Windows consults that chain and
/// so does Wine; 64-bit Windows itself does not.
void RunWithLastResort(void (*work)(void*), void* context)
{
    NT_TIB& thread = *reinterpret_cast<NT_TIB*>(NtCurrentTeb());
    EXCEPTION_REGISTRATION_RECORD registration{thread.ExceptionList, AbandonOnException};
    thread.ExceptionList = &registration;
    std::set_terminate(AbandonOnTerminate);

    std::jmp_buf frame;
    std::jmp_buf* const outerFrame = std::exchange(thisThread.frame, &frame);
    if (setjmp(frame) == 0)
        work(context);
    thisThread.frame = outerFrame;
    thread.ExceptionList = registration.Next;
}

} // namespace

void RunInCallFrame(void (*work)(void* context), void* context) noexcept
{
    void* const translator = AddVectoredExceptionHandler(TRUE, TranslateStructuredException);
    const bool joinedApartment = SUCCEEDED(CoInitialize(nullptr));

    // What is left of the stack when it overflows must suffice to throw. The system only ever raises this.
    ULONG stackReserve = kStackForUnwinding;
    SetThreadStackGuarantee(&stackReserve);

    RunWithLastResort(work, context);

    // Only now is the stack shallow enough for its guard page to be put back.
    if (std::exchange(thisThread.stackOverflowed, false))
        _resetstkoflw();
    if (joinedApartment)
        CoUninitialize();
    if (translator)
        RemoveVectoredExceptionHandler(translator);
}

} // namespace zk::platform
