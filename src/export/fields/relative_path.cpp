#include "export/fields/relative_path.h"

#include "core/text/ascii.h"

#include <algorithm>

namespace zk::exp {
namespace {

/// A target without query and fragment; a file URL as the path that it holds.
class Location {
public:
    Location(std::u16string_view text, const UriInfo& info) : text_(text.substr(0, info.end))
    {
        if (info.isFileUrl) {
            text_.erase(0, kFileUrlPrefixLength);
            PercentDecode(text_);
            // Behind "C:", or behind "//" and the server.
            rootLength_ = std::min(text_.find(u'/', 2), text_.size());
        } else {
            rootLength_ = info.hasRoot ? info.path->start - 1 : text_.size();
        }
    }

    const std::u16string& Text() const { return text_; }

    /// The drive, the server, or the scheme with the host.
    std::u16string_view Root() const { return std::u16string_view(text_).substr(0, rootLength_); }

    /// Begins with "/" unless it is empty.
    std::u16string_view Path() const { return std::u16string_view(text_).substr(rootLength_); }

private:
    std::u16string text_;
    std::size_t rootLength_ = 0;
};

/// Empty when there is no such way, or the target is the folder itself.
std::u16string WayFrom(const Location& folder, const Location& target, bool ignoreCase)
{
    const std::u16string_view from = folder.Path().empty() ? u"/" : folder.Path();
    const std::u16string_view to = target.Path();
    if (to.empty() || !EqualNoCase(folder.Root(), target.Root()))
        return {};

    const auto fold = [ignoreCase](char16_t unit) { return ignoreCase ? ToLowerAsciiChar(unit) : unit; };
    const auto equal = static_cast<std::size_t>(std::ranges::mismatch(from, to, {}, fold, fold).in1 - from.begin());
    const std::size_t common = from.substr(0, equal).rfind(u'/') + 1;

    std::u16string way;
    for (auto levels = std::ranges::count(from.substr(common), u'/'); levels > 0; --levels)
        way += u"../";
    return way.append(to.substr(common));
}

} // namespace

std::u16string MakeRelativePath(std::u16string target, std::u16string_view base, const UriInfo& baseInfo)
{
    const UriInfo info = ParseUri(target);
    if (info.kind == UriKind::kUnknown)
        return {};
    const Location location(target, info);
    const bool targetIsUrl = info.kind == UriKind::kUrl;
    const bool baseIsUrl = baseInfo.kind == UriKind::kUrl;

    std::u16string way;
    if (info.kind == UriKind::kRelative)
        way = location.Text();
    else if (baseInfo.kind != UriKind::kUnknown)
        way = WayFrom(Location(base, baseInfo), location, !(targetIsUrl && baseIsUrl));

    const bool isRelative = !way.empty();
    std::u16string result = isRelative ? way : location.Text();
    if (isRelative ? !baseIsUrl : !targetIsUrl || info.isFileUrl)
        ReplaceChar(result, u'/', u'\\');
    return result.append(target, info.end);
}

} // namespace zk::exp
