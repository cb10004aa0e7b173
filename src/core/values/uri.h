// Link targets: URI references, drive paths and UNC paths, brought into one form and taken apart.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zk {

enum class UriKind {
    kUnknown,
    kDrivePath, ///< C:/folder/file
    kUncPath,   ///< //server/share/file, written with two backslashes
    kUrl,       ///< It has a scheme.
    kRelative,
};

/// What a target is parsed for.
enum class UriUse {
    kLink,       ///< Everything stays.
    kResource,   ///< Query and fragment are removed.
    kBaseFile,   ///< It must be absolute and names a file: it is cut back to that file's folder.
    kBaseFolder, ///< It must be absolute and names a folder: it gains a closing "/".
};

/// A stretch of the parsed text.
struct UriPart {
    std::size_t start = 0;
    std::size_t length = 0;

    std::size_t End() const { return start + length; }
    std::u16string_view In(std::u16string_view text) const { return text.substr(start, length); }
};

/// Where the parts of a target stand in its text. None includes its delimiters.
struct UriInfo {
    UriKind kind = UriKind::kUnknown;

    bool isFileUrl = false;
    /// What a file URL holds behind its first `kFileUrlPrefixLength` characters: a drive path or a UNC path.
    UriKind fileForm = UriKind::kUnknown;
    /// No "/" follows the scheme, as in "mailto:".
    bool isOpaque = false;

    std::optional<UriPart> scheme;    ///< For a drive path, its letter.
    std::optional<UriPart> authority; ///< For a UNC path, its server.
    std::optional<UriPart> path;      ///< Without the "/" that opens it; absent for an opaque reference.
    bool hasRoot = false;             ///< Such a "/" is there.
    std::optional<UriPart> query;
    std::optional<UriPart> fragment;

    /// The length of the text without query and fragment.
    std::size_t end = 0;
};

/// The length of "file:///".
inline constexpr std::size_t kFileUrlPrefixLength = 8;

/// Describes the text and normalises it: "/" for "\" before the query, three slashes before the drive of a file URL
/// and five before its server, no empty query or fragment.
UriInfo ParseUri(std::u16string& text, UriUse use = UriUse::kLink);

/// Resolves "." and ".." in a path; a ".." with nothing to remove stays.
void RemoveDotSegments(std::u16string& path);

/// Escapes "%HH" that spell a well-formed UTF-8 sequence become its character; any other becomes the character of its
/// byte's value. An escape of a control character, U+FFFE or U+FFFF stays as it is.
void PercentDecode(std::u16string& text);

/// Normalises the text as `ParseUri` does, then decodes it.
void PercentDecodeUri(std::u16string& text);

} // namespace zk
