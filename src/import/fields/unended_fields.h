// Looks ahead for the fields of a story that begin and never end, so that they cannot swallow the rest of it.
#pragma once

#include "import/state/story_state.h"

#include <map>

namespace zk {

class XmlDocument;

struct UnendedField {
    bool separated = false; ///< It does reach its result.
};

/// By the ordinal of their begin mark.
using UnendedFields = std::map<ElementOrdinal, UnendedField>;

UnendedFields FindUnendedFields(const XmlDocument& story);

} // namespace zk
