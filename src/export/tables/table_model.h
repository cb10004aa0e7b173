// The tables of one block as a tree, rebuilt from the host's flat lists of rows.
#pragma once

#include "core/stream/host_block.h"

namespace zk::exp {

// TODO(tables): CTable and all bodies.
class TableModel {
public:
    /// A table in which a section ends is split there: the story writes a section break once it is outside all tables.
    void BuildTableModel(const HostBlock& /*block*/) {}
};

} // namespace zk::exp
