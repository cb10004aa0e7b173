#include "exports/frame.h"
#include "qz/filter.h"

uint32_t QZ_CALL VerifyPassword(const QZ_Char*, const QZ_Char*)
{
    return 0; // TODO(values)
}

QZ_Memory QZ_CALL EncryptPassword(const QZ_Char*)
{
    return nullptr; // TODO(values)
}
