// Rewrites the target of a link as it is seen from the document's folder.
#pragma once

#include "core/values/uri.h"

#include <string>
#include <string_view>

namespace zk::exp {

/// Relative where the target has the root of `base`, a folder that `baseInfo` describes. Paths of the file system come
/// with backslashes, unless they are relative to a URL. Empty for a target that is not usable.
std::u16string MakeRelativePath(std::u16string target, std::u16string_view base, const UriInfo& baseInfo);

} // namespace zk::exp
