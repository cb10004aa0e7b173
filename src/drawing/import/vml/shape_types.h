// The templates of VML, `v:shapetype`, which serve all later shapes of the document.
#pragma once

#include "drawing/model/shape.h"

#include <map>
#include <string>
#include <string_view>

namespace zk {

class ShapeTypes {
public:
    /// The node to read a new type into. Null without an id, and for one that is taken: the first type holds.
    CFIShape* Add(std::u16string_view id);

    /// Gives the shape what it inherits from the type that its `type` attribute names, if there is one.
    void ApplyShapeType(CFIShape& shape, std::u16string_view reference);

private:
    void InheritShapeType(CFIShape& shape, const CFIShape& type);

    /// Every shape gets its own copy of a type's text, so a small document could otherwise grow without bounds.
    static constexpr std::uint64_t kMaxInheritedText = 1 << 24;

    std::map<std::u16string, CFIShape, std::less<>> types_;
    std::uint64_t inheritedText_ = 0;
};

} // namespace zk
