#include "platform/module_version.h"

#include "platform/windows/this_module.h"

#include <cstring>

namespace zk::platform {
namespace {

/// How every version resource begins.
struct VersionResourceHead {
    WORD length;
    WORD valueLength;
    WORD type;
    char16_t key[sizeof "VS_VERSION_INFO"];
    VS_FIXEDFILEINFO fixed;
};

} // namespace

std::optional<ModuleVersion> ReadModuleVersion() noexcept
{
    const HMODULE module = ThisModule();
    const HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION);
    VersionResourceHead head{};
    if (!resource || SizeofResource(module, resource) < sizeof head)
        return std::nullopt;
    const void* bytes = LockResource(LoadResource(module, resource));
    if (!bytes)
        return std::nullopt;

    std::memcpy(&head, bytes, sizeof head);
    if (head.type != 0 || head.valueLength < sizeof head.fixed || head.fixed.dwSignature != VS_FFI_SIGNATURE)
        return std::nullopt;
    return ModuleVersion{HIWORD(head.fixed.dwFileVersionMS), LOWORD(head.fixed.dwFileVersionMS),
                         HIWORD(head.fixed.dwFileVersionLS), LOWORD(head.fixed.dwFileVersionLS)};
}

} // namespace zk::platform
