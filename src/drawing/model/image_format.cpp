/*
 * Maps a picture format to its file extension, written without a dot.
 */
#include "drawing/model/image_format.h"

namespace zk {

PictureExtension ExtensionOf(ImageFormat format)
{
    switch (format) {
    case ImageFormat::kBmp: return {"bmp"};
    case ImageFormat::kDds: return {"dds"};
    case ImageFormat::kEmf: return {"emf"};
    case ImageFormat::kGif: return {"gif"};
    case ImageFormat::kIcon: return {"ico"};
    case ImageFormat::kJpeg: return {"jpg"};
    case ImageFormat::kPcx: return {"pcx"};
    case ImageFormat::kPhoto: return {"wdp"};
    case ImageFormat::kPict: return {"pct"};
    case ImageFormat::kPng: return {"png"};
    case ImageFormat::kTga: return {"tga"};
    case ImageFormat::kTiff: return {"tif"};
    case ImageFormat::kWmf: return {"wmf"};
    // Ends in the empty extension below. As there is no default label, a compiler can warn when a
    // new format has no case.
    case ImageFormat::kOther: break;
    }
    return {};
}

} // namespace zk
