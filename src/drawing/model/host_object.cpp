/*
 * Settles the size at which an object is shown, each side by itself, and what stands in when it
 * has no content.
 */
#include "drawing/model/host_object.h"

#include "core/pictures/metafile.h"
#include "core/values/arithmetic.h"

namespace zk {
namespace {

void SetDisplayLength(std::int32_t length, std::int32_t& natural, std::int32_t& scale)
{
    if (length <= 0 || length == natural)
        return;
    if (natural <= 0)
        natural = length;
    // A natural length of 1000 shown at 500 gives 50 percent; a first length has just become the
    // natural one and gives kUnscaled.
    scale = MulDiv(length, kUnscaled, natural);
}

} // namespace

void CFObj::SetDisplaySize(std::int32_t displayWidth, std::int32_t displayHeight)
{
    SetDisplayLength(displayWidth, width, scaleX);
    SetDisplayLength(displayHeight, height, scaleY);
}

void CFObj::SetPlaceholderPicture()
{
    if (picture.bytes || !linkedFileName.empty() || oleObject)
        return;
    if (width != 0 && height != 0)
        picture = {std::make_shared<ByteBlock>(MakePlaceholderMetafile(width, height)), ImageFormat::kWmf};
    else
        linkedFileName = kUnknownFormat;
}

} // namespace zk
