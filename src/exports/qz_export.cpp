#include "exports/frame.h"
#include "qz/filter.h"

uint32_t QZ_CALL QZ_Export(QZ_Memory, QZ_File, QZ_Memory*, const HostSettings*, uint32_t*)
{
    return zk::RunInFrame([] { zk::ThrowInternalError(); }); // TODO(export)
}
