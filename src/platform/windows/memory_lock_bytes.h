// The memory below an open compound file. Unlike OLE's own it grows with zeros, so that the unused rest of a sector
// never carries leftovers of the host's heap into a document.
#pragma once

#include "platform/bytes.h"

#include <ole2.h>

#include <algorithm>
#include <exception>

namespace zk::platform {

/// It counts no references, and must outlive the storage that is opened on it.
class MemoryLockBytes final : public ILockBytes {
public:
    explicit MemoryLockBytes(ByteSpan bytes) : bytes_(bytes.begin(), bytes.end()) {}

    const ByteBlock& Bytes() const { return bytes_; }

    STDMETHODIMP QueryInterface(REFIID id, void** object) override
    {
        *object = id == IID_IUnknown || id == IID_ILockBytes ? this : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    STDMETHODIMP ReadAt(ULARGE_INTEGER offset, void* target, ULONG size, ULONG* read) override
    {
        const auto start = static_cast<std::size_t>(std::min<ULONGLONG>(offset.QuadPart, bytes_.size()));
        const std::size_t count = std::min<std::size_t>(size, bytes_.size() - start);
        std::copy_n(bytes_.data() + start, count, static_cast<BYTE*>(target));
        if (read)
            *read = static_cast<ULONG>(count);
        return S_OK;
    }

    STDMETHODIMP WriteAt(ULARGE_INTEGER offset, const void* source, ULONG size, ULONG* written) override
    {
        const ULONGLONG end = offset.QuadPart + size;
        if (offset.HighPart != 0 || (end > bytes_.size() && !Resize(end)))
            return STG_E_MEDIUMFULL;
        std::copy_n(static_cast<const BYTE*>(source), size, bytes_.data() + offset.LowPart);
        if (written)
            *written = size;
        return S_OK;
    }

    STDMETHODIMP SetSize(ULARGE_INTEGER size) override { return Resize(size.QuadPart) ? S_OK : STG_E_MEDIUMFULL; }

    STDMETHODIMP Stat(STATSTG* facts, DWORD) override
    {
        *facts = {.type = STGTY_LOCKBYTES};
        facts->cbSize.QuadPart = bytes_.size();
        return S_OK;
    }

    STDMETHODIMP Flush() override { return S_OK; }
    STDMETHODIMP LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return STG_E_INVALIDFUNCTION; }
    STDMETHODIMP UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return STG_E_INVALIDFUNCTION; }

private:
    bool Resize(ULONGLONG size)
    {
        if (size > INT32_MAX)
            return false;
        try {
            bytes_.resize(static_cast<std::size_t>(size));
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    ByteBlock bytes_;
};

} // namespace zk::platform
