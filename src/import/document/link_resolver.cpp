/*
 * Resolves link targets in two phases. SetLinkBase parses and stores the document's location and
 * the first usable base, and ResolveLinkTarget then reads both without changing them, so the base
 * has to be set first. A relative target is merged with the base; another one, unless opaque,
 * moves to the document's folder when a location is known. Both ways end in the same last step,
 * which unwraps file URLs, decodes and turns slashes.
 */
#include "import/document/link_resolver.h"

#include "core/text/ascii.h"
#include "import/state/import_options.h"

namespace zk {
namespace {

/// Whether the host expects a target of this kind with backslashes.
bool IsFileSystemPath(UriKind kind)
{
    return kind == UriKind::kDrivePath || kind == UriKind::kUncPath || kind == UriKind::kRelative;
}

} // namespace

// The parts in info are offsets into text, so text is declared, and therefore filled, before info.
LinkResolver::Uri::Uri(std::u16string_view source, UriUse use) : text(source), info(ParseUri(text, use)) {}

std::u16string_view LinkResolver::Uri::Part(const std::optional<UriPart>& part) const
{
    return part ? part->In(text) : std::u16string_view();
}

bool LinkResolver::Uri::UnwrapFileUrl()
{
    if (!info.isFileUrl || info.fileForm == UriKind::kUnknown)
        return false;
    // Erasing and decoding shift the characters, so the old part offsets no longer fit. Only the
    // kind is kept, and Part has nothing to offer from here on.
    text.erase(0, kFileUrlPrefixLength);
    PercentDecode(text);
    info = {.kind = info.fileForm};
    return true;
}

std::u16string LinkResolver::SetLinkBase(const ImportOptions& options, std::u16string_view hyperlinkBase)
{
    location_ = Uri(options.documentLocation, UriUse::kBaseFolder);
    base_ = Uri(options.linkBase, UriUse::kBaseFolder);
    if (!base_.Usable())
        base_ = Uri(hyperlinkBase, UriUse::kBaseFolder);
    if (!base_.Usable())
        base_ = Uri(options.furtherLinkBase, UriUse::kBaseFile);
    if (!base_.Usable())
        return {};

    // Only the copy is unwrapped: MergeWithBase still needs base_ with its scheme, authority and
    // path offsets.
    Uri stored = base_;
    stored.UnwrapFileUrl();
    if (IsFileSystemPath(stored.info.kind))
        ReplaceChar(stored.text, u'/', u'\\');
    return stored.text;
}

std::u16string LinkResolver::ResolveLinkTarget(std::u16string_view target, LinkTargetUse use) const
{
    Uri uri(target, use == LinkTargetUse::kHyperlink ? UriUse::kLink : UriUse::kResource);
    if (!uri.Usable())
        return {};

    if (uri.info.kind == UriKind::kRelative) {
        if (base_.Usable())
            uri = MergeWithBase(uri);
    } else if (!uri.info.isOpaque && location_.Usable()) {
        uri = MoveToDocumentFolder(uri);
    }

    // UnwrapFileUrl has decoded the text already, and the short circuit prevents a second pass,
    // which would turn %2520 first into %20 and then into a space.
    if (!uri.UnwrapFileUrl() && use == LinkTargetUse::kHyperlink)
        PercentDecodeUri(uri.text);
    if (IsFileSystemPath(uri.info.kind))
        ReplaceChar(uri.text, u'/', u'\\');
    return uri.text;
}

LinkResolver::Uri LinkResolver::MergeWithBase(const Uri& reference) const
{
    // Each merge copies from the base again, so the charge grows with its length: 100 characters
    // cost 800.
    constexpr std::uint64_t kCharacterCost = 8;
    budget_.Spend(base_.text.size() * kCharacterCost);

    Uri merged;
    merged.info.kind = base_.info.kind;
    std::u16string& text = merged.text;

    if (base_.info.scheme)
        text.append(base_.Part(base_.info.scheme)).append(u":");
    const Uri& server = reference.info.authority ? reference : base_;
    if (server.info.authority)
        text.append(u"//").append(server.Part(server.info.authority));

    const std::u16string_view path = reference.Part(reference.info.path);
    if (reference.info.hasRoot) {
        text.append(u"/").append(path);
    } else if (!reference.info.authority) {
        // No separator is put between the two paths. Base path docs/x/ and reference ../y give
        // /docs/x/../y, which becomes /docs/y.
        std::u16string joined = u"/";
        joined.append(base_.Part(base_.info.path)).append(path);
        RemoveDotSegments(joined);
        text += joined;
    }

    if (reference.info.query)
        text.append(u"?").append(reference.Part(reference.info.query));
    if (reference.info.fragment)
        text.append(u"#").append(reference.Part(reference.info.fragment));
    return merged;
}

LinkResolver::Uri LinkResolver::MoveToDocumentFolder(const Uri& target) const
{
    // A target in the file system takes the form of the location. Any other stays a URL, and so keeps its slashes.
    Uri moved = location_;
    if (target.info.kind == UriKind::kUrl && !target.info.isFileUrl)
        moved.info = {.kind = UriKind::kUrl};

    const std::u16string_view path = target.Part(target.info.path);
    if (path.empty())
        return moved;

    if (!moved.text.ends_with(u'/'))
        moved.text += u'/';
    // Without a slash, rfind gives npos and the sum wraps to 0, so the whole path counts. With
    // path a/b starting at 10, copying begins at 12 and runs to the end of the text, query and
    // fragment included.
    const std::size_t lastSegment = target.info.path->start + (path.rfind(u'/') + 1);
    moved.text.append(target.text, lastSegment);
    return moved;
}

} // namespace zk
