/*
 * Gathers the shapes of all blocks into one list, sorts it by tier and then by the root's
 * `zOrder`, and writes the final numbers back into `zOrder`. Groups themselves and character text
 * boxes get no number.
 */
#include "import/placement/stacking_order.h"

#include "drawing/model/shape.h"

#include <algorithm>
#include <tuple>

namespace zk {
namespace {

// The enumerators are the first sort key, so their order is the order from back to front.
enum class Tier { kBehindText, kBehindButWrapped, kInFront };

struct Layer {
    Tier tier;
    std::int64_t height;
    CFIShape* shape;
};

Tier TierOf(const CFIShape& root)
{
    if (!root.flags.Has(ShapeFlag::kBehindText))
        return Tier::kInFront;
    return root.wrapType == WrapType::kNone ? Tier::kBehindText : Tier::kBehindButWrapped;
}

/// A group that stands in the text must keep the text away.
void SettleGroupWrapping(CFIShape& group)
{
    if (group.wrapType != WrapType::kNone)
        return;
    const bool inText = group.flags.Has({ShapeFlag::kInline, ShapeFlag::kAsCharacter});
    const WrapType wrap = inText ? WrapType::kSquare : WrapType::kNone;
    ForEachShape(group, [wrap](CFIShape& shape) { shape.wrapType = wrap; });
}

void AddLayers(std::vector<Layer>& layers, CFIShape& root)
{
    // Must precede TierOf, which reads the wrap type that this may change.
    if (root.IsGroup())
        SettleGroupWrapping(root);
    ForEachShape(root, [&](CFIShape& shape) {
        if (!shape.IsGroup() && !shape.IsCharacterTextBox())
            layers.push_back({TierOf(root), root.zOrder, &shape});
    });
}

} // namespace

void NumberStackingOrder(std::span<const std::shared_ptr<TBlock>> blocks)
{
    std::vector<Layer> layers;
    for (const auto& block : blocks) {
        for (const auto& root : block->drawingObjects)
            AddLayers(layers, *root);
    }
    // Members of a group share both keys, so only a stable sort keeps their order.
    std::ranges::stable_sort(layers, {}, [](const Layer& layer) { return std::tuple(layer.tier, layer.height); });

    // Two shapes behind the text and three others get -2, -1, 1, 2, 3; 0 is skipped.
    std::int64_t number = -std::ranges::count(layers, Tier::kBehindText, &Layer::tier);
    for (const Layer& layer : layers) {
        layer.shape->zOrder = number < 0 ? number : number + 1;
        ++number;
    }
}

} // namespace zk
