#include "export/marks/mark_registry.h"

#include "package/xml/escaping.h"

namespace zk::exp {

std::u16string MarkRegistry::ClaimBookmarkName(std::u16string_view name)
{
    claimedNames_.emplace(name);
    const std::uint32_t id = MakeUniqueBookmarkName(CarriedText(name), bookmarkNames_, madeUpNames_, true);
    return std::u16string(bookmarkNames_.GetAt(id));
}

ClaimedFieldName MarkRegistry::ClaimFormFieldName(std::u16string_view name)
{
    if (name.empty())
        return {};
    if (const auto found = formFieldNames_.find(name); found != formFieldNames_.end())
        return {found->second, false};

    ClaimedFieldName claimed{CarriedText(name), !claimedNames_.contains(name)};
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
