// Recognises the host's own class of embedded objects.
#pragma once

#include "platform/bytes.h"

namespace zk::exp {

/// The compound file in the data of an OLE object; empty when the data is of another class or does not hold it whole.
ByteSpan IsQzObjItem(ByteSpan data);

} // namespace zk::exp
