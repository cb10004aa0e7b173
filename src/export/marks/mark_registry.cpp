#include "export/marks/mark_registry.h"

#include "package/xml/escaping.h"

namespace zk::exp {

std::u16string MarkRegistry::ClaimBookmarkName(std::u16string_view name)
{
    const std::uint32_t id = MakeUniqueBookmarkName(CarriedText(name), bookmarkNames_, madeUpNames_, true);
    std::u16string written(bookmarkNames_.GetAt(id));
    claimedNames_.emplace(name, written);
    return written;
}

ClaimedFieldName MarkRegistry::ClaimFormFieldName(std::u16string_view name)
{
    if (name.empty())
        return {};
    if (const auto found = formFieldNames_.find(name); found != formFieldNames_.end())
        return {found->second, false};

    // A field of a bookmark's name goes by the name written for the first bookmark of that name.
    const auto bookmark = claimedNames_.find(name);
    const bool hasBookmark = bookmark != claimedNames_.end();
    ClaimedFieldName claimed{hasBookmark ? bookmark->second : CarriedText(name), !hasBookmark};
    std::u16string& written = claimed.written;
    const bool taken = bookmarkNames_.Find(written) != 0 || writtenFormFieldNames_.contains(written);
    if (written.empty() || (claimed.needsBookmark && taken)) {
        claimed.needsBookmark = true;
        // The made-up name is taken as a bookmark's too, so the bookmark gets one more prefix, which the import takes
        // off again to find the field's name.
        const std::u16string carried = std::move(written);
        do
            written = bookmarkNames_.GetAt(MakeUniqueBookmarkName(carried, bookmarkNames_, madeUpNames_, true));
        while (writtenFormFieldNames_.contains(written));
    }
    formFieldNames_.emplace(name, written);
    writtenFormFieldNames_.insert(written);
    return claimed;
}

} // namespace zk::exp
