// The result codes, and the exception that carries one from where a call fails to the exported function.
#pragma once

#include <cstdint>
#include <exception>

namespace zk {

enum ErrorCode : std::uint32_t {
    Success = 0,
    ErrBadInput = 1,    ///< The source is no usable package or host stream.
    ErrBadDocument = 2, ///< The package's content is ill-formed or inconsistent.
    ErrOutOfMemory = 3,
    ErrRead = 4,
    ErrWrite = 5,
    ErrInternal = 9,
    ErrVersion = 10, ///< The host's interface version is not served.
};

class exception : public std::exception {
public:
    explicit exception(ErrorCode code) noexcept : code_(code) {}

    ErrorCode Code() const noexcept { return code_; }

private:
    ErrorCode code_;
};

[[noreturn]] void ThrowError(ErrorCode code);
[[noreturn]] void ThrowBadAlloc();

/// Raises `code` unless the condition holds.
inline void Require(bool condition, ErrorCode code)
{
    if (!condition) [[unlikely]]
        ThrowError(code);
}

/// The code that stands for the exception being handled. Call it only inside a catch block.
ErrorCode CurrentErrorCode() noexcept;

/// For a catch block that goes on without something: lack of memory is never a reason to, and is raised again.
void RethrowIfOutOfMemory();

} // namespace zk
