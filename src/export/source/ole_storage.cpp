/*
 * Checks an object's head for its length and class name, and returns the storage bytes behind it.
 */
#include "export/source/ole_storage.h"

#include "core/byte_reader.h"
#include "core/stream/object_records.h"

namespace zk::exp {

ByteSpan IsQzObjItem(ByteSpan data)
{
    if (data.size() <= sizeof(OleObjectHead))
        return {};
    ByteReader in(data);
    const auto head = in.Read<OleObjectHead>();
    // The stored length may count all behind its own field, or the whole data less a tail; one
    // match suffices.
    const bool hasHostLength = head.length == data.size() - sizeof(head.length);
    const bool hasImportLength = head.length == data.size() - sizeof(OleObjectTail);
    const bool hasOwnClass = head.classNameLength == kOleClassName.size() && head.className == kOleClassName;
    if (!(hasHostLength || hasImportLength) || !hasOwnClass || head.storageLength > in.Remaining())
        return {};
    return in.Take(head.storageLength);
}

} // namespace zk::exp
