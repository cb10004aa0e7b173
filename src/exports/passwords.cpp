// The two exported functions with which a host makes and checks protection strings.
#include "core/global_mem.h"
#include "core/protection/protection_string.h"
#include "core/wipe.h"
#include "exports/frame.h"
#include "platform/memory_probe.h"
#include "qz/filter.h"

namespace {

/// The host's text in place, so that no copy of a password is left behind; empty when it cannot be read.
std::u16string_view HostText(const QZ_Char* text)
{
    const auto length = zk::platform::SafeWcsLen(text);
    return length ? std::u16string_view(text, *length) : std::u16string_view();
}

} // namespace

uint32_t QZ_CALL VerifyPassword(const QZ_Char* password, const QZ_Char* protectionString)
{
    bool opens = false;
    zk::RunInFrame([&] { opens = zk::PasswordOpensProtectionString(HostText(password), HostText(protectionString)); });
    return opens ? 1 : 0;
}

QZ_Memory QZ_CALL EncryptPassword(const QZ_Char* password)
{
    QZ_Memory handle = nullptr;
    zk::RunInFrame([&] {
        if (auto text = zk::ProtectionStringFromPassword(HostText(password))) {
            handle = zk::StringToGlobal(*text).HandOver();
            zk::WipeString(*text);
        }
    });
    return handle;
}
