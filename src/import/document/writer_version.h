// Recognises the documents that this filter wrote.
#pragma once

#include <string_view>

namespace zk {

struct DocumentSettings;

enum class VersionSource {
    kApplication, ///< The extended properties' Application, which names the filter first.
    kSettings,    ///< The filter's own element of the settings part.
};

/// Takes the writer's version from the text. The first text that is recognised settles it.
void ParseProductVersion(std::u16string_view text, VersionSource source, DocumentSettings& settings);

} // namespace zk
