// The compound file that the host keeps for an embedded object.
#pragma once

#include "core/budget.h"
#include "drawing/model/host_object.h"

#include <map>
#include <optional>
#include <tuple>

namespace zk {

/// One for each import. A document may show one embedded object any number of times; its picture is converted once,
/// and its compound file rewritten once for each size at which it is shown.
class OleStorageBuilder {
public:
    explicit OleStorageBuilder(Budget& budget) : budget_(budget) {}

    /// The object's compound file, with its picture put into the presentation cache where that can be done.
    /// Null when it has no compound file; the object is then no more than its picture.
    SharedBytes Build(const CFObj& object);

private:
    /// The bytes are held, so that no other can take their place.
    using PictureKey = std::tuple<SharedBytes, ImageFormat, bool>;
    using Use = std::tuple<SharedBytes, PictureKey, std::int32_t, std::int32_t>;

    const std::optional<ByteBlock>& MetafileOf(const Picture& picture);

    Budget& budget_;
    std::map<PictureKey, std::optional<ByteBlock>> metafiles_;
    std::map<Use, SharedBytes> storages_;
};

} // namespace zk
