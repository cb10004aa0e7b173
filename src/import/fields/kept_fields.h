// Which types of field the host keeps with their instruction.
#pragma once

#include "import/state/import_options.h"
#include "import/state/seams.h"

namespace zk {

class KeptFields {
public:
    // TODO(fields): build the keep table from `options.fieldKeywords`, and add IsFieldTypeKept.
    explicit KeptFields(const ImportOptions& options) : keeps_(options.exchange.Has(ExchangeFlag::kKeepFields)) {}

    bool IsContentControlKept(ContentControlLevel) const { return keeps_; }

private:
    bool keeps_;
};

} // namespace zk
