// What the readers have gathered for the host document stream so far.
#pragma once

#include "core/budget.h"
#include "core/names/reserved_names.h"
#include "core/stream/doc_data.h"
#include "core/stream/string_list.h"

#include <memory>
#include <vector>

namespace zk {

class TBlock;

struct ImportedDocument {
    Budget budget; ///< What may still be unpacked and copied for it.
    CDocData data;
    std::vector<std::shared_ptr<TBlock>> blocks; ///< Of the main text.
    StringList names;                            ///< Of objects, and the texts and fonts of list labels.
    StringList styleStrings;                     ///< Those of `data` before the names of its ranges joined them.
    StringList editors;                          ///< Of range permissions.

    /// When the name with this id begins with the filter's id prefix, changes the id to that of the name without it.
    bool StripNameIdPrefix(std::uint32_t& nameId)
    {
        std::u16string name(names.GetAt(nameId));
        const bool stripped = StripIdPrefix(name);
        if (stripped)
            nameId = names.FindOrAdd(name);
        return stripped;
    }
};

} // namespace zk
