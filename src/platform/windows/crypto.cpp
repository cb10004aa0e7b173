#include "platform/crypto.h"

#include <windows.h>

#include <wincrypt.h>

#include <atomic>
#include <utility>

namespace zk::platform {
namespace {

/// A CryptoAPI context without a key container; its handle is 0 when the system has no such provider.
class Provider {
public:
    explicit Provider(DWORD type)
    {
        if (!CryptAcquireContextW(&handle_, nullptr, nullptr, type, CRYPT_VERIFYCONTEXT))
            handle_ = 0;
    }
    ~Provider()
    {
        if (handle_)
            CryptReleaseContext(handle_, 0);
    }
    Provider(const Provider&) = delete;
    Provider& operator=(const Provider&) = delete;

    HCRYPTPROV Handle() const { return handle_; }

private:
    HCRYPTPROV handle_ = 0;
};

struct HashChoice {
    DWORD providerType;
    ALG_ID id;
};

HashChoice ChoiceOf(HashAlgorithm algorithm)
{
    switch (algorithm) {
    case HashAlgorithm::kMd2: return {PROV_RSA_FULL, CALG_MD2};
    case HashAlgorithm::kMd4: return {PROV_RSA_FULL, CALG_MD4};
    case HashAlgorithm::kMd5: return {PROV_RSA_FULL, CALG_MD5};
    case HashAlgorithm::kSha1: return {PROV_RSA_FULL, CALG_SHA1};
    case HashAlgorithm::kSha256: return {PROV_RSA_AES, CALG_SHA_256};
    case HashAlgorithm::kSha384: return {PROV_RSA_AES, CALG_SHA_384};
    case HashAlgorithm::kSha512: break;
    }
    return {PROV_RSA_AES, CALG_SHA_512};
}

} // namespace

struct Hasher::State {
    explicit State(HashChoice choice) : provider(choice.providerType), id(choice.id) {}

    Provider provider;
    ALG_ID id;
};

Hasher::Hasher(HashAlgorithm algorithm) : state_(std::make_unique<State>(ChoiceOf(algorithm))) {}

Hasher::~Hasher() = default;

bool Hasher::Hash(ByteSpan data, std::span<std::uint8_t> digest)
{
    const HCRYPTPROV provider = state_->provider.Handle();
    HCRYPTHASH hash = 0;
    if (!provider || !std::in_range<DWORD>(data.size()) || !CryptCreateHash(provider, state_->id, 0, 0, &hash))
        return false;
    auto size = static_cast<DWORD>(digest.size());
    const bool hashed = CryptHashData(hash, data.data(), static_cast<DWORD>(data.size()), 0) &&
                        CryptGetHashParam(hash, HP_HASHVAL, digest.data(), &size, 0);
    CryptDestroyHash(hash);
    return hashed && size == digest.size();
}

namespace {

using SystemRandom = BOOLEAN WINAPI(PVOID buffer, ULONG size);

/// The system's own source, where the process has advapi32 loaded already: this does not load it.
SystemRandom* LookUpSystemRandom()
{
    const HMODULE advapi = GetModuleHandleW(L"advapi32");
    const FARPROC address = advapi ? GetProcAddress(advapi, "SystemFunction036") : nullptr;
    return reinterpret_cast<SystemRandom*>(reinterpret_cast<void*>(address));
}

bool CryptoApiRandom(std::span<std::uint8_t> buffer)
{
    const Provider provider(PROV_RSA_FULL);
    return provider.Handle() && CryptGenRandom(provider.Handle(), static_cast<DWORD>(buffer.size()), buffer.data());
}

} // namespace

bool GenRandomBytes(std::span<std::uint8_t> buffer)
{
    // Looked up once for the process. A source that fails on its first call is given up for CryptoAPI's; one that fails
    // later gives no bytes, and nothing else is tried.
    static std::atomic<SystemRandom*> systemRandom{LookUpSystemRandom()};
    static std::atomic<bool> calledBefore{false};

    if (!std::in_range<ULONG>(buffer.size()))
        return false;
    if (SystemRandom* const random = systemRandom.load()) {
        const bool first = !calledBefore.exchange(true);
        if (random(buffer.data(), static_cast<ULONG>(buffer.size())))
            return true;
        if (!first)
            return false;
        systemRandom.store(nullptr);
    }
    return CryptoApiRandom(buffer);
}

} // namespace zk::platform
