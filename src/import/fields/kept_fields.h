// Which types of field the host keeps with their instruction.
#pragma once

#include "core/fields/field_types.h"
#include "import/state/seams.h"

#include <bitset>

namespace zk {

struct ImportOptions;
struct StoryState;

class KeptFields {
public:
    KeptFields(const ImportOptions& options, const StoryState& story);

    /// Whether the host keeps fields at all.
    bool KeepsFields() const { return keepsFields_; }

    bool IsFieldTypeKept(FieldType type) const;
    bool IsContentControlKept(ContentControlLevel level) const;

private:
    const StoryState& story_;
    bool keepsFields_;
    std::bitset<kFieldTypeCount> table_;
};

} // namespace zk
