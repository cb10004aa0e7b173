// What both directions know about lists: their depth, and the number formats that the host can show.
#pragma once

#include "core/stream/format_records.h"
#include "core/text/vocabulary.h"

namespace zk {

inline constexpr std::size_t kListLevelCount = 9;

/// Each list item repeats the texts around its number, so they are cut to a length that no real label reaches.
inline constexpr std::size_t kLongestLabelText = 255;

inline constexpr auto kListKindNames = MakeVocabulary<HostListKind>({
    {u"bullet", HostListKind::kBullet},
    {u"decimal", HostListKind::kDecimal},
    {u"lowerLetter", HostListKind::kLowerLetter},
    {u"lowerRoman", HostListKind::kLowerRoman},
    {u"none", HostListKind::kNone},
    {u"upperLetter", HostListKind::kUpperLetter},
    {u"upperRoman", HostListKind::kUpperRoman},
});

constexpr bool IsNumbered(HostListKind kind)
{
    return kind >= HostListKind::kDecimal && kind <= HostListKind::kLowerRoman;
}

/// One value for each kind of label.
template <class T>
class PerListKind {
public:
    constexpr T& operator[](HostListKind kind) { return values_[static_cast<std::size_t>(kind)]; }
    constexpr auto begin() { return values_.begin(); }
    constexpr auto end() { return values_.end(); }

private:
    std::array<T, static_cast<std::size_t>(HostListKind::kLowerRoman) + 1> values_{};
};

} // namespace zk
