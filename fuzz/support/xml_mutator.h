// Changes XML in ways that keep it well-formed, so that a fuzzer's inputs reach the readers behind the parser.
#pragma once

#include "chance.h"

#include <string>
#include <string_view>

namespace zk::fuzz {

/// Stands for more text than one block of a stream holds; the parts fuzzer spells it out.
inline constexpr std::string_view kLongTextMark = "{long}";

/// Removes, repeats, moves or unwraps an element, or changes an attribute or a text. What it inserts comes from
/// `donor`, which must not be a view of `xml`.
void MutateXml(std::string& xml, std::string_view donor, Chance& chance);

} // namespace zk::fuzz
