// Takes apart the picture body with which the data of a picture or a control ends.
#pragma once

#include "package/opc/content_type.h"
#include "platform/bytes.h"

#include <optional>
#include <string>
#include <string_view>

namespace zk::exp {

struct ImageType {
    std::u16string_view extension; ///< Of the part's name.
    ContentType contentType = ContentType::kUnknownImage;
};

inline constexpr ImageType kMetafileType{u"wmf", ContentType::kWmf};

struct PictureBody {
    std::u16string link;           ///< The file of a linked picture; empty for an embedded one.
    ByteSpan bytes;                ///< Of an embedded picture; there may be none.
    std::optional<ImageType> type; ///< Nothing for a format that a package cannot carry.
    bool isEmbedded = false;       ///< Longer than its head, so that it names a format, whether or not bytes follow.
};

/// `data` may be empty. Raises ErrBadInput for a length or an offset that leads out of it.
PictureBody ReadPictureBody(ByteSpan data);

} // namespace zk::exp
