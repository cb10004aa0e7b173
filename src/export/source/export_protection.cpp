#include "export/source/export_protection.h"

#include "core/errors.h"
#include "core/protection/host_rights.h"
#include "core/protection/protection_string.h"
#include "platform/memory_probe.h"

namespace zk::exp {
namespace {

using Mode = ExportProtection::Mode;

ProtectionSettings ReadProtectionText(std::u16string_view text, bool isProtectionString)
{
    const auto settings = isProtectionString ? ParseProtectionString(text) : NewProtectionFromPassword(text);
    Require(settings.has_value(), isProtectionString ? ErrBadInput : ErrInternal);
    return *settings;
}

/// A new password is always enforced. Only a string from an import can say otherwise, and it is believed only as long
/// as the host has left the formatting free, as that import did.
Mode ChooseMode(const ProtectionSettings& settings, std::uint32_t rights)
{
    if (!(rights & QZ_PROTECT_FREE_FORMATTING))
        return Mode::kEnforced;
    if (rights & QZ_PROTECT_FREE_EDITING)
        return Mode::kUnrestricted;
    return settings.enforcement ? Mode::kEnforced : Mode::kSuspended;
}

EditKind EditKindOf(std::uint32_t rights)
{
    if (rights & QZ_PROTECT_FREE_EDITING)
        return EditKind::kNone;
    return rights & QZ_PROTECT_FORMS ? EditKind::kForms : EditKind::kReadOnly;
}

/// Whether the host has left the rights as an import of this protection gave them: then they come out the same once
/// more. The word cannot tell comments from readOnly, nor trackedChanges from none, so only then does the string's
/// own edit kind say which it is.
bool AreRightsAsImported(std::uint32_t rights, const ProtectionSettings& settings)
{
    return HostRightsUnder(rights, settings) == rights;
}

/// Whether the protection holds anything back by itself, as the import decides before it hands one to the host.
bool Restricts(const ProtectionSettings& settings)
{
    return HostRightsUnder(0, settings).has_value();
}

} // namespace

std::optional<ExportProtection> SetupProtection(const HostSettings& settings)
{
    const std::uint32_t flags = settings.protectionFlags;
    const bool isProtectionString = flags & QZ_PROTECT_TEXT_IS_STRING;
    const char16_t* text = settings.protectionText;
    const std::size_t length = platform::SafeWcsLen(text).value_or(0);
    if (length == 0 || (!isProtectionString && (flags & QZ_PROTECT_TEXT_IS_NO_PASSWORD)))
        return std::nullopt;

    ExportProtection protection;
    protection.settings = ReadProtectionText({text, length}, isProtectionString);
    protection.rights = flags & QZ_PROTECT_RIGHTS;
    protection.mode = ChooseMode(protection.settings, protection.rights);
    // Without a password a protection is only its restriction: nothing is left of it once the host allows everything,
    // or when the string itself restricts nothing.
    if (!protection.settings.HasHash() && (protection.mode == Mode::kUnrestricted || !Restricts(protection.settings)))
        return std::nullopt;

    const bool keepsEditKind = isProtectionString && AreRightsAsImported(protection.rights, protection.settings);
    if (protection.mode != Mode::kUnrestricted && !keepsEditKind)
        protection.settings.editKind = EditKindOf(protection.rights);
    if (protection.mode == Mode::kEnforced)
        protection.settings.formatting = !(protection.rights & QZ_PROTECT_FREE_FORMATTING);
    return protection;
}

} // namespace zk::exp
