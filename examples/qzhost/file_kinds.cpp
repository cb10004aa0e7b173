#include "file_kinds.h"

#include <qz/filter.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace {

using namespace std::string_view_literals;

constexpr auto kZipEntry = "PK\x03\x04"sv;
constexpr auto kEndRecord = "PK\x05\x06"sv;
constexpr auto kDirectoryEntry = "PK\x01\x02"sv;
constexpr std::size_t kEndRecordSize = 22, kDirectoryEntrySize = 46, kLongestComment = 0xFFFF;
constexpr auto kCompoundFile = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"sv;
constexpr auto kStreamVersion = "\x08\x07"sv; // 1800, little-endian

// Names are stored as they are in the archive's directory, and in UTF-16 in a compound file's.
constexpr auto kContentTypes = "[Content_Types].xml"sv;
constexpr auto kEncryptedPackage = "E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0"sv;

/// The little-endian number of `size` bytes at `at`, which the caller has checked to lie within the bytes.
std::uint32_t Number(std::string_view bytes, std::size_t at, int size)
{
    std::uint32_t number = 0;
    for (int i = size - 1; i >= 0; --i)
        number = number << 8 | static_cast<unsigned char>(bytes[at + i]);
    return number;
}

/// Whether the directory that the end record at `end` points to reads, entry by entry, and then whether it lists the
/// content types.
std::optional<bool> ListsContentTypes(std::string_view archive, std::size_t end)
{
    const std::size_t count = Number(archive, end + 10, 2), size = Number(archive, end + 12, 4),
                      first = Number(archive, end + 16, 4);
    if (first > end || size > end - first)
        return std::nullopt;
    const std::string_view directory = archive.substr(first, size);
    bool listed = false;
    for (std::size_t entry = 0, at = 0; entry < count; ++entry) {
        if (directory.size() - at < kDirectoryEntrySize || directory.substr(at, 4) != kDirectoryEntry)
            return std::nullopt;
        const std::size_t nameSize = Number(directory, at + 28, 2), local = Number(directory, at + 42, 4),
                          whole = kDirectoryEntrySize + nameSize + Number(directory, at + 30, 2) +
                                  Number(directory, at + 32, 2);
        if (directory.size() - at < whole || local >= end || archive.substr(local, 4) != kZipEntry)
            return std::nullopt;
        listed = listed || directory.substr(at + kDirectoryEntrySize, nameSize) == kContentTypes;
        at += whole;
    }
    return listed;
}

/// A ZIP archive is read from its end record, the last 22 bytes but for a comment, and the directory that it points to.
FileKind KindOfArchive(std::string_view archive)
{
    if (archive.size() < kEndRecordSize)
        return FileKind::DamagedArchive;
    const std::size_t last = archive.size() - kEndRecordSize;
    for (std::size_t end = last + 1; end-- > 0 && last - end <= kLongestComment;) {
        if (archive.substr(end, 4) != kEndRecord)
            continue;
        if (const std::optional<bool> listed = ListsContentTypes(archive, end))
            return *listed ? FileKind::Package : FileKind::ZipArchive;
    }
    return FileKind::DamagedArchive;
}

} // namespace

FileKind KindOf(std::span<const char> bytes)
{
    const std::string_view text(bytes.data(), bytes.size());
    if (text.empty())
        return FileKind::Empty;
    if (text.starts_with(kZipEntry) || text.starts_with(kEndRecord))
        return KindOfArchive(text);
    if (text.starts_with(kCompoundFile))
        return text.find(kEncryptedPackage) != text.npos ? FileKind::Encrypted : FileKind::CompoundFile;
    // Even one that ends within its header, which is then cut short.
    if (text.starts_with(kStreamVersion))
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
    case FileKind::DamagedArchive:
        return wantedPackage ? "it is a ZIP archive that is damaged or cut short" : "it is no document stream";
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
