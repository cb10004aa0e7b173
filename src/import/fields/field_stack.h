// The fields and hyperlinks that are open where the story is being read, innermost last.
#pragma once

#include "core/fields/field_types.h"

#include <cstdint>
#include <vector>

namespace zk {

class HostFields;
class KeptFields;

enum class FieldState : std::uint8_t { kInstruction, kResult, kEnded };

struct FieldStackEntry {
    FieldState state = FieldState::kInstruction;
    FieldType type = FieldType::kNone;
    bool simple = false;         ///< It ends with its element, whatever marks that holds.
    bool unended = false;        ///< No mark ends it, so it lasts as long as its paragraph.
    bool dropsResult = false;    ///< From the start when it lies where nothing shows; it is then never interpreted.
    bool mayBeKept = false;      ///< Nothing stands in the way of keeping it, or it is kept.
    bool insideKept = false;     ///< It lies in the result of such a field.
    bool ownsHostField = false;  ///< The open host field closes with it.
    bool restylesMarker = false; ///< A marker stands for its result, and still has to take the format of that.

    bool ShowsContent() const { return state != FieldState::kInstruction && !dropsResult; }
    bool CollectsInstruction() const { return state == FieldState::kInstruction && !dropsResult; }
};

class FieldStack {
public:
    FieldStack(const KeptFields& kept, HostFields& hostFields) : kept_(kept), hostFields_(hostFields) {}

    bool Empty() const { return entries_.empty(); }

    /// Null when no field is open.
    FieldStackEntry* Innermost() { return entries_.empty() ? nullptr : &entries_.back(); }

    FieldStackEntry& PushField(FieldState state);

    /// Closes the host field that the innermost field owns. Does nothing when no field is open.
    void PopField();

    /// Pops the innermost fields as long as they have no end of their own.
    void PopUnendedFields();

    /// Forgets the open fields without closing them.
    void Clear() { entries_.clear(); }

private:
    const KeptFields& kept_;
    HostFields& hostFields_;
    std::vector<FieldStackEntry> entries_;
};

} // namespace zk
