/*
 * Keeps one shape per type id and copies a fixed set of its properties into the shapes that name
 * it.
 */
#include "drawing/import/vml/shape_types.h"

#include "core/text/ascii.h"

namespace zk {

CFIShape* ShapeTypes::Add(std::u16string_view id)
{
    if (id.empty())
        return nullptr;
    const auto [entry, isNew] = types_.try_emplace(std::u16string(id));
    return isNew ? &entry->second : nullptr;
}

void ShapeTypes::ApplyShapeType(CFIShape& shape, std::u16string_view reference)
{
    SkipPrefix(reference, u"#");
    if (const auto found = types_.find(reference); found != types_.end())
        InheritShapeType(shape, found->second);
}

void ShapeTypes::InheritShapeType(CFIShape& shape, const CFIShape& type)
{
    shape.shapeType = type.shapeType;
    shape.flags.Set(type.flags & ShapeFlag::kWrapGiven);
    shape.wrapDistances = type.wrapDistances;
    shape.fillColor = type.fillColor;
    shape.lineWidth = type.lineWidth;
    // inheritedText_ never exceeds the limit, so the unsigned difference cannot wrap. Text that
    // would take the total past 1 << 24 is left out, while the other properties are still
    // inherited.
    if (type.textBoxXml && type.textBoxXml->ApproximateLength() <= kMaxInheritedText - inheritedText_) {
        inheritedText_ += type.textBoxXml->ApproximateLength();
        shape.textBoxXml = type.textBoxXml;
    }
}

} // namespace zk
