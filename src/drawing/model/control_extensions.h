// The identifiers of the DrawingML extensions that carry the host's own controls.
#pragma once

#include <string_view>

namespace zk {

inline constexpr std::u16string_view kPictureControlExtension = u"{85D670A6-A591-439A-A43B-84359350AC5E}";
inline constexpr std::u16string_view kShapeControlExtension = u"{A2A0BA46-8DB7-4952-BFCE-B747086F0524}";

} // namespace zk
