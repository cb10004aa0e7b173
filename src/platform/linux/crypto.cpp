/*
 * Computes digests with nettle and draws random bytes from the kernel. A Hasher picks its function
 * once and keeps one context buffer, which Hash initialises anew for each input and the destructor
 * wipes. Calls on the same Hasher share that buffer, so they must not overlap in time.
 */
#include "platform/crypto.h"

#include <nettle/nettle-meta.h>
#include <sys/random.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

namespace zk::platform {
namespace {

const nettle_hash& FunctionOf(HashAlgorithm algorithm)
{
    switch (algorithm) {
    case HashAlgorithm::kMd2: return nettle_md2;
    case HashAlgorithm::kMd4: return nettle_md4;
    case HashAlgorithm::kMd5: return nettle_md5;
    case HashAlgorithm::kSha1: return nettle_sha1;
    case HashAlgorithm::kSha256: return nettle_sha256;
    case HashAlgorithm::kSha384: return nettle_sha384;
    case HashAlgorithm::kSha512: break;
    }
    return nettle_sha512;
}

} // namespace

struct Hasher::State {
    // The division rounds down and the extra element covers the rest: with elements of 32 bytes, a
    // context of 100 gets 100 / 32 + 1 = 4 of them, or 128 bytes.
    explicit State(const nettle_hash& hash) : function(hash), context(hash.context_size / sizeof(std::max_align_t) + 1)
    {
    }

    const nettle_hash& function;
    std::vector<std::max_align_t> context;
};

Hasher::Hasher(HashAlgorithm algorithm) : state_(std::make_unique<State>(FunctionOf(algorithm))) {}

Hasher::~Hasher()
{
    // A plain memset right before the memory is freed could be optimised away.
    explicit_bzero(state_->context.data(), state_->function.context_size);
}

bool Hasher::Hash(ByteSpan data, std::span<std::uint8_t> digest)
{
    const nettle_hash& function = state_->function;
    if (digest.size() != function.digest_size)
        return false;
    void* const context = state_->context.data();
    function.init(context);
    function.update(context, data.size(), data.data());
    // Written only after all the data has been taken in, which is why the two may overlap.
    function.digest(context, digest.size(), digest.data());
    return true;
}

bool GenRandomBytes(std::span<std::uint8_t> buffer)
{
    while (!buffer.empty()) {
        // The kernel may deliver fewer bytes than asked, so the loop goes on with the rest.
        const ssize_t count = getrandom(buffer.data(), buffer.size(), 0);
        if (count >= 0)
            buffer = buffer.subspan(count);
        else if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace zk::platform
