/*
 * Raises failures and, inside a catch block, turns the exception in flight back into its result
 * code.
 */
#include "core/errors.h"

#include <new>

namespace zk {

void ThrowError(ErrorCode code)
{
    throw exception(code);
}

void ThrowBadAlloc()
{
    throw std::bad_alloc();
}

ErrorCode CurrentErrorCode() noexcept
{
    // The bare rethrow lets the handlers sort the exception by type; with none in flight it would
    // end the process.
    try {
        throw;
    } catch (const exception& failure) {
        return failure.Code();
    } catch (const std::bad_alloc&) {
        return ErrOutOfMemory;
    } catch (...) {
        return ErrInternal;
    }
}

void RethrowIfOutOfMemory()
{
    if (CurrentErrorCode() == ErrOutOfMemory)
        throw;
}

} // namespace zk
