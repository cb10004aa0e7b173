/*
 * Takes an address apart and rewrites it in place into a normal form. Parsing cuts off the
 * fragment, classifies the beginning, cuts off the query where the kind can have one, and then
 * finds authority and path. Query and fragment go back on for a link or a text of unknown kind.
 * The parts are offsets into the text as parsing leaves it, so a step that changes the text must
 * come before the parts behind that place are measured. Removing dot segments and decoding escapes
 * are separate passes over a text.
 */
#include "core/values/uri.h"

#include "core/text/ascii.h"
#include "core/text/numbers.h"
#include "core/text/utf8.h"

#include <array>
#include <vector>

namespace zk {
namespace {

constexpr auto kNotFound = std::u16string_view::npos;
constexpr std::u16string_view kSlashes = u"/\\";
constexpr std::u16string_view kFileScheme = u"file:";
constexpr std::u16string_view kLocalHost = u"localhost";
constexpr std::size_t kDriveLength = 2;

/// Old file URLs write "|" for the colon of a drive.
bool IsDriveColon(char16_t unit)
{
    return unit == u':' || unit == u'|';
}

bool IsSchemeChar(char16_t unit)
{
    return IsAsciiLetter(unit) || IsAsciiDigit(unit) || unit == u'+' || unit == u'-' || unit == u'.';
}

/// "%" and two hexadecimal digits.
constexpr std::size_t kEscapeLength = 3;

/// A control character or a non-character: a NUL would end the address, and the XML that it goes into cannot carry
/// most of the others.
bool StaysEscaped(char32_t point)
{
    constexpr char32_t kFirstPrintable = 0x20;
    constexpr char32_t kFirstNonCharacter = 0xFFFE;
    constexpr char32_t kLastNonCharacter = 0xFFFF;
    return point < kFirstPrintable || (point >= kFirstNonCharacter && point <= kLastNonCharacter);
}

std::optional<std::uint8_t> EscapedByte(std::u16string_view text, std::size_t at)
{
    if (at >= text.size() || text[at] != u'%')
        return std::nullopt;
    const std::optional<std::uint32_t> value = ParseHexDigits(text.substr(at + 1), kEscapeLength - 1);
    return value ? std::optional(static_cast<std::uint8_t>(*value)) : std::nullopt;
}

std::optional<UriPart> FindScheme(std::u16string_view text)
{
    const std::size_t colon = text.find(u':');
    // The colon is checked first: having found one, the text is not empty and front() may be
    // called. In "a/b:c" the slash rules out a scheme.
    if (colon == kNotFound || !IsAsciiLetter(text.front()) || !std::ranges::all_of(text.substr(0, colon), IsSchemeChar))
        return std::nullopt;
    return UriPart{0, colon};
}

/// Cuts the text off at the first `mark` and returns what stood behind it.
std::u16string CutOff(std::u16string& text, char16_t mark)
{
    const std::size_t position = text.find(mark);
    if (position == kNotFound)
        return {};
    std::u16string tail = text.substr(position + 1);
    text.resize(position);
    return tail;
}

std::optional<UriPart> AppendPart(std::u16string& text, char16_t mark, std::u16string_view part)
{
    // An empty part loses its mark too: "a?" comes out as "a".
    if (part.empty())
        return std::nullopt;
    text += mark;
    text += part;
    return UriPart{text.size() - part.size(), part.size()};
}

/// "C:file" and "C|\file" both become "C:/file".
std::u16string NormalDrivePath(std::u16string_view text)
{
    // Needs at least the two characters of the drive. "C:" alone becomes "C:/".
    std::u16string path{text.front(), u':', u'/'};
    text.remove_prefix(kDriveLength);
    return path.append(text.substr(text.find_first_of(kSlashes) == 0 ? 1 : 0));
}

/// What a file URL names, from the text behind its scheme: without leading slashes and without the local host.
std::u16string_view FileUrlTarget(std::u16string_view text)
{
    constexpr std::u16string_view kDelimiters = u"/\\:|";
    // With nothing but delimiters the search finds no position; the minimum then empties the text
    // instead of cutting beyond its end.
    const auto skipDelimiters = [&] { text.remove_prefix(std::min(text.find_first_not_of(kDelimiters), text.size())); };
    skipDelimiters();
    // The whole first segment is compared, so a server named "localhost2" is kept. From
    // "//localhost/C|/a" remains "C|/a".
    if (EqualNoCase(text.substr(0, text.find_first_of(kDelimiters)), kLocalHost)) {
        text.remove_prefix(kLocalHost.size());
        skipDelimiters();
    }
    return text;
}

void NormalizeFileUrl(std::u16string& text, UriInfo& info)
{
    const std::u16string_view target = FileUrlTarget(std::u16string_view(text).substr(kFileScheme.size()));
    const bool hasDrive = target.size() >= kDriveLength && IsAsciiLetter(target[0]) && IsDriveColon(target[1]);
    info.isFileUrl = true;
    info.fileForm = hasDrive ? UriKind::kDrivePath : UriKind::kUncPath;
    text = u"file:///" + (hasDrive ? NormalDrivePath(target) : u"//" + std::u16string(target));
}

/// Finds the kind and the scheme of a text without its fragment, and puts its beginning into the normal form.
UriInfo Classify(std::u16string& text, bool mustBeAbsolute)
{
    if (text.starts_with(u"\\\\")) {
        // A server name must follow the two backslashes; a third one or a "?" makes the kind
        // unknown.
        const bool hasServer = text.size() > 2 && text[2] != u'\\' && text[2] != u'?';
        return {.kind = hasServer ? UriKind::kUncPath : UriKind::kUnknown};
    }
    const auto scheme = FindScheme(text);
    if (!scheme)
        return {.kind = mustBeAbsolute ? UriKind::kUnknown : UriKind::kRelative};
    // A scheme of one letter is a drive.
    if (scheme->length == 1) {
        text = NormalDrivePath(text);
        return {.kind = UriKind::kDrivePath, .scheme = scheme};
    }

    UriInfo info{.kind = UriKind::kUrl, .scheme = scheme};
    if (StartsWithNoCase(text, kFileScheme))
        NormalizeFileUrl(text, info);
    // Tested after file URLs are normalized, so those are never opaque. "mailto:a" is, and has no
    // folder that could serve as a base.
    info.isOpaque = !std::u16string_view(text).substr(scheme->length).starts_with(u":/");
    return info.isOpaque && mustBeAbsolute ? UriInfo{} : info;
}

void FindAuthorityAndPath(std::u16string_view text, UriInfo& info)
{
    std::size_t position = info.scheme ? info.scheme->End() + 1 : 0;
    if (info.kind != UriKind::kDrivePath && text.substr(position).starts_with(u"//")) {
        const std::size_t start = position + 2;
        position = std::min(text.find(u'/', start), text.size());
        info.authority = UriPart{start, position - start};
    }
    // The path is recorded without its leading "/". An opaque address has a scheme but no root,
    // and so gets no path.
    info.hasRoot = text.substr(position).starts_with(u'/');
    if (info.hasRoot)
        info.path = UriPart{position + 1, text.size() - position - 1};
    else if (!info.scheme && !info.authority)
        info.path = UriPart{0, text.size()};
}

/// Makes a base end in the "/" of its folder.
void EndAtFolder(std::u16string& text, UriInfo& info, UriUse use)
{
    if (!info.path || text.back() == u'/')
        return;
    if (use == UriUse::kBaseFolder)
        text += u'/';
    else
        text.resize(text.rfind(u'/') + 1);
    info.path->length = text.size() - info.path->start;
}

} // namespace

UriInfo ParseUri(std::u16string& text, UriUse use)
{
    if (text.empty() || text == u"#") {
        text.clear();
        return {};
    }

    const bool isBase = use == UriUse::kBaseFile || use == UriUse::kBaseFolder;
    // The fragment goes first, so that a ":" or "?" inside it is not taken for the end of a scheme
    // or the start of a query.
    const std::u16string fragment = CutOff(text, u'#');
    UriInfo info = Classify(text, isBase);

    std::u16string query;
    // In a drive or UNC path a "?" stays part of the path.
    if (info.kind == UriKind::kUrl || info.kind == UriKind::kRelative)
        query = CutOff(text, u'?');
    if (info.kind != UriKind::kUnknown) {
        // The query and the fragment are already cut off, so their backslashes survive.
        ReplaceChar(text, u'\\', u'/');
        FindAuthorityAndPath(text, info);
    }
    if (isBase)
        EndAtFolder(text, info, use);

    // Marks where the address ends without its query and fragment.
    info.end = text.size();
    if (use == UriUse::kLink || info.kind == UriKind::kUnknown) {
        info.query = AppendPart(text, u'?', query);
        info.fragment = AppendPart(text, u'#', fragment);
    }
    return info;
}

void RemoveDotSegments(std::u16string& path)
{
    // What stands before the first "/" is empty in an absolute path, and is never removed.
    std::u16string result = path.substr(0, path.find(u'/'));
    // Lengths of the result before each segment that a later ".." may take away. In "/a/b/../c"
    // the ".." cuts back to "/a", and the outcome is "/a/c".
    std::vector<std::size_t> removableStarts;
    for (std::size_t slash = result.size(); slash < path.size();) {
        const std::size_t next = std::min(path.find(u'/', slash + 1), path.size());
        const std::u16string_view segment = std::u16string_view(path).substr(slash, next - slash);
        slash = next;

        if (segment == u"/.." && !removableStarts.empty()) {
            result.resize(removableStarts.back());
            removableStarts.pop_back();
        } else if (segment != u"/.") {
            // A ".." with nothing to remove is kept but not recorded, so a following ".." cannot
            // cancel it.
            if (segment != u"/..")
                removableStarts.push_back(result.size());
            result += segment;
            continue;
        }
        // A path that ends in a dropped "." or ".." names a folder: "/a/b/.." becomes "/a/".
        if (next == path.size())
            result += u'/';
    }
    path = std::move(result);
}

void PercentDecode(std::u16string& text)
{
    constexpr std::size_t kLongestSequence = 4;
    std::u16string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::array<std::uint8_t, kLongestSequence> bytes{};
        std::size_t count = 0;
        // Gathers up to four escapes in a row, the longest UTF-8 sequence. Those that the
        // character does not use are read again in the next round.
        for (; count < bytes.size(); ++count) {
            const std::optional<std::uint8_t> byte = EscapedByte(text, i + count * kEscapeLength);
            if (!byte)
                break;
            bytes[count] = *byte;
        }
        if (count == 0) {
            decoded += text[i++];
            continue;
        }
        // An escaped byte that opens no well-formed sequence stands for the character of its value.
        const std::optional<Utf8Character> character = ReadUtf8Character(ByteSpan(bytes.data(), count));
        const char32_t point = character ? character->point : bytes[0];
        // Each byte took three characters of text: "%C3%A9" is one character from two bytes, so
        // six are passed over. Decoded output is not read again, and "%2541" ends as "%41".
        const std::size_t length = (character ? character->length : 1) * kEscapeLength;
        if (StaysEscaped(point))
            decoded.append(text, i, length);
        else
            AppendCodePoint(decoded, point);
        i += length;
    }
    text = std::move(decoded);
}

void PercentDecodeUri(std::u16string& text)
{
    // Parsing comes first, so that an escaped "#" or "?" is not taken for a delimiter. Its result
    // is dropped, since decoding shifts the offsets.
    ParseUri(text);
    PercentDecode(text);
}

} // namespace zk
