#include "export/marks/mark_registry.h"

#include "package/xml/escaping.h"

namespace zk::exp {

std::u16string MarkRegistry::MakeUnique(std::u16string_view name, std::size_t longest)
{
    return std::u16string(
        writtenNames_.GetAt(MakeUniqueBookmarkName(name, writtenNames_, madeUpNames_, true, longest)));
}

std::u16string MarkRegistry::ClaimBookmarkName(std::u16string_view name)
{
    std::u16string written = MakeUnique(CarriedText(name));
    bookmarkNames_.emplace(name, written);
    return written;
}

ClaimedFieldName MarkRegistry::ClaimFormFieldName(std::u16string_view name)
{
    if (name.empty())
        return {};
    if (const auto found = formFieldNames_.find(name); found != formFieldNames_.end())
        return {found->second, std::nullopt};

    ClaimedFieldName claimed;
    const auto bookmark = bookmarkNames_.find(name);
    const std::u16string carried = CarriedText(name);
    if (bookmark != bookmarkNames_.end() && !HasBookmarkPrefix(bookmark->second)) {
        claimed.written = bookmark->second;
    } else if (!carried.empty() && writtenNames_.Find(carried) == 0) {
        claimed.written = carried;
        claimed.bookmark = MakeUnique(carried); // The name itself, or with one more prefix when it has one already.
        writtenNames_.FindOrAdd(carried);
    } else {
        // The next trip reads the made-up name as the field's own, and makes its bookmark's name with the number that
        // this one took; so does this trip, or the numbers that follow would not come out the same.
        const std::uint32_t madeUpBefore = madeUpNames_;
        claimed.written = MakeUnique(carried, kLongestFormFieldName);
        madeUpNames_ = madeUpBefore;
        claimed.bookmark = MakeUnique(claimed.written);
    }
    formFieldNames_.emplace(name, claimed.written);
    return claimed;
}

} // namespace zk::exp
