// Numbers the anchored objects from back to front, as the host expects them.
#pragma once

#include "import/story/text_block.h"

#include <span>

namespace zk {

/// Objects that lie behind the text and let it run over them get the numbers below 0; all others count from 1.
/// The members of a group follow each other at the group's place.
void NumberStackingOrder(std::span<const std::shared_ptr<TBlock>> blocks);

} // namespace zk
