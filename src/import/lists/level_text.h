// Takes a level's text apart into what the host keeps of it: the texts before and after the level's own number.
#pragma once

#include "import/lists/list_definitions.h"

#include <string_view>

namespace zk {

class StringList;

inline constexpr std::size_t kPlaceholderLength = 2;

/// The level whose number the text begins with, if it begins with a placeholder.
std::optional<std::size_t> PlaceholderLevel(std::u16string_view text);

/// The text up to its first placeholder.
std::u16string_view BeforePlaceholders(std::u16string_view text);

/// For a level that has been read. One without any placeholder becomes a bullet.
void AnalyzeLevelText(ListLevel& level, std::size_t index, StringList& names);

/// Finds what separates each level's own number from the numbers that it inherits, once.
void FinalizeLevelTexts(AbstractNumRecord& list, StringList& names);

/// The same for a level that follows a `parent` from elsewhere, which has a number of its own.
NumberAffix SeparatorAfter(const ListLevel& parent, const ListLevel& level, StringList& names);

/// For a level that shows higher numbers where there are none.
NumberAffix WithoutLeadingDot(NumberAffix before, StringList& names);

} // namespace zk
