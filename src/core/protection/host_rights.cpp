#include "core/protection/host_rights.h"

#include <qz/filter.h>

namespace zk {

std::optional<std::uint32_t> HostRightsUnder(std::uint32_t rights, const ProtectionSettings& settings)
{
    // Two of the host's own rights go together with those that the filter knows.
    constexpr std::uint32_t kHostEditingRight = 0x08;
    constexpr std::uint32_t kHostFillingRight = 0x01;
    constexpr std::uint32_t kEditingRights = kHostEditingRight | QZ_PROTECT_FREE_EDITING;
    constexpr std::uint32_t kFillingRights = kHostFillingRight | QZ_PROTECT_FORMS;

    const bool enforced = settings.enforcement;
    const EditKind kind = settings.editKind;
    // Under enforcement the word of none and trackedChanges has free editing without free formatting: both together
    // mean a protection that is not enforced. The other kinds restrict editing, and say of formatting what it is.
    const bool restrictsEditing = kind != EditKind::kNone && kind != EditKind::kTrackedChanges;
    const bool freeFormatting = !enforced || (restrictsEditing && !settings.formatting);
    rights |= QZ_PROTECT_FREE_EDITING;
    rights = freeFormatting ? rights | QZ_PROTECT_FREE_FORMATTING : rights & ~std::uint32_t{QZ_PROTECT_FREE_FORMATTING};
    switch (kind) {
    case EditKind::kComments:
    case EditKind::kReadOnly: return rights & ~(kEditingRights | kFillingRights);
    case EditKind::kForms: return (rights | QZ_PROTECT_FORMS) & ~kEditingRights;
    case EditKind::kNone:
    case EditKind::kTrackedChanges: break;
    }
    return enforced ? std::optional(rights) : std::nullopt;
}

} // namespace zk
