#include "exports/frame.h"
#include "qz/filter.h"

uint32_t QZ_CALL QZ_Import(QZ_Memory, QZ_File, const void*, uintptr_t*, HostSettings*, void*)
{
    return zk::RunInFrame([] { zk::ThrowInternalError(); }); // TODO(driver)
}
