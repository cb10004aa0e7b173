#include "export/source/export_protection.h"

#include "core/errors.h"
#include "core/protection/host_rights.h"
#include "core/protection/protection_string.h"
#include "platform/memory_probe.h"

namespace zk::exp {
namespace {

using Mode = ExportProtection::Mode;

/// Nothing for a protection string that does not read: the host has no protection to give. A password that cannot be
/// hashed raises ErrInternal, as the document must not go out unprotected.
std::optional<ProtectionSettings> ReadProtectionText(std::u16string_view text, bool isProtectionString)
{
    if (isProtectionString)
        return ParseProtectionString(text);
    auto settings = NewProtectionFromPassword(text);
    Require(settings.has_value(), ErrInternal);
    return settings;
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

/// Whether the host has left the rights as an import of this protection gave them, but perhaps the rights in
/// `ignored`: then the others come out the same once more. The word cannot tell comments from readOnly, nor
/// trackedChanges from none, so only then does the string's own edit kind say which it is.
bool AreRightsAsImported(std::uint32_t rights, const ProtectionSettings& settings, std::uint32_t ignored = 0)
{
    const std::optional<std::uint32_t> imported = HostRightsUnder(rights, settings);
    return imported && ((*imported ^ rights) & ~ignored) == 0;
}

/// Whether the protection holds anything back by itself: an enforced protection of kind none that leaves formatting
/// free restricts nothing but what its password guards.
bool Restricts(const ProtectionSettings& settings)
{
    const bool restrictsSomething = settings.editKind != EditKind::kNone || settings.formatting;
    return restrictsSomething && HostRightsUnder(0, settings).has_value();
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

    auto read = ReadProtectionText({text, length}, isProtectionString);
    if (!read)
        return std::nullopt;
    ExportProtection protection;
    protection.settings = std::move(*read);
    protection.rights = flags & QZ_PROTECT_RIGHTS;
    protection.mode = ChooseMode(protection.settings, protection.rights);
    // Without a password a protection is only its restriction: nothing is left of it once the host allows everything,
    // or when the string itself restricts nothing.
    if (!protection.settings.HasHash() && (protection.mode == Mode::kUnrestricted || !Restricts(protection.settings)))
        return std::nullopt;

    const bool asImported = isProtectionString && AreRightsAsImported(protection.rights, protection.settings);
    // A user who has only restricted or freed formatting has said nothing of the kind of editing that stays allowed.
    const bool keepsEditKind =
        isProtectionString && AreRightsAsImported(protection.rights, protection.settings, QZ_PROTECT_FREE_FORMATTING);
    // While the rights are as imported, the string's formatting stands with its kind. A string of kind none leaves it
    // to the rights: a new string from a password is of that kind, and its formatting says nothing.
    const bool keepsFormatting = asImported && protection.settings.editKind != EditKind::kNone;
    if (protection.mode != Mode::kUnrestricted && !keepsEditKind)
        protection.settings.editKind = EditKindOf(protection.rights);
    if (protection.mode == Mode::kEnforced && !keepsFormatting)
        protection.settings.formatting = !(protection.rights & QZ_PROTECT_FREE_FORMATTING);
    return protection;
}

} // namespace zk::exp
