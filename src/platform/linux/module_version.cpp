/*
 * Answers with the numbers of QZ_VERSION_NUMBERS, so here the result always holds a value.
 */
#include "platform/module_version.h"

#include "platform/version_numbers.h"

namespace zk::platform {

std::optional<ModuleVersion> ReadModuleVersion() noexcept
{
    return ModuleVersion{QZ_VERSION_NUMBERS};
}

} // namespace zk::platform
