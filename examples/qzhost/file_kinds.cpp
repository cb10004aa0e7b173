#include "file_kinds.h"

#include <qz/filter.h>

#include <string_view>

namespace {

using namespace std::string_view_literals;

constexpr auto kZipEntry = "PK\x03\x04"sv;
constexpr auto kEmptyZip = "PK\x05\x06"sv;
constexpr auto kCompoundFile = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"sv;
constexpr auto kStreamVersion = "\x08\x07"sv; // 1800, little-endian
constexpr std::size_t kStreamHeaderSize = 14;

// Names are stored as they are in the archive's directory, and in UTF-16 in a compound file's.
constexpr auto kContentTypes = "[Content_Types].xml"sv;
constexpr auto kEncryptedPackage = "E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0"sv;

} // namespace

FileKind KindOf(std::span<const char> bytes)
{
    const std::string_view text(bytes.data(), bytes.size());
    if (text.empty())
        return FileKind::Empty;
    if (text.starts_with(kZipEntry) || text.starts_with(kEmptyZip))
        return text.find(kContentTypes) != text.npos ? FileKind::Package : FileKind::ZipArchive;
    if (text.starts_with(kCompoundFile))
        return text.find(kEncryptedPackage) != text.npos ? FileKind::Encrypted : FileKind::CompoundFile;
    if (text.size() > kStreamHeaderSize && text.starts_with(kStreamVersion))
        return FileKind::DocumentStream;
    return FileKind::Other;
}

std::string WhyRefused(FileKind kind, bool wantedPackage, int code)
{
    switch (kind) {
    case FileKind::Empty: return "it is empty";
    case FileKind::Encrypted: return "it is encrypted; save it without its password first";
    case FileKind::CompoundFile:
        return wantedPackage ? "it is a compound file, such as a document of an older format, not a DOCX package"
                             : "it is no document stream";
    case FileKind::ZipArchive:
        return wantedPackage ? "it is a ZIP archive, but no DOCX package" : "it is no document stream";
    case FileKind::Package:
        if (!wantedPackage)
            return "it is a DOCX package, where a document stream was wanted";
        // A main document that the package names but lacks is 9; one that it does not name, or of another kind, is 1.
        if (code == QZ_ERR_INTERNAL)
            return "it is a package without its main document";
        if (code == QZ_ERR_BAD_INPUT)
            return "it is a package without a main document of a word processor";
        return {};
    case FileKind::DocumentStream:
        if (wantedPackage)
            return "it is a document stream, where a DOCX package was wanted";
        return code == QZ_ERR_BAD_INPUT ? "it is a document stream that is cut short or inconsistent" : "";
    case FileKind::Other: return wantedPackage ? "it is no DOCX package" : "it is no document stream";
    case FileKind::Unknown: return {};
    }
    return {};
}
