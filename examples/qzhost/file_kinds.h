// What a file is, told by its bytes, so that a refusal can say what was given instead of what was wanted.
#pragma once

#include <span>
#include <string>

enum class FileKind {
    Empty,
    Package,        ///< A ZIP archive with content types, as a DOCX package is.
    ZipArchive,     ///< Another ZIP archive.
    DamagedArchive, ///< Begins as a ZIP archive does, but has no directory that reads.
    Encrypted,      ///< A compound file that holds an encrypted package.
    CompoundFile,   ///< Another compound file, such as a document of an older format.
    DocumentStream, ///< Begins as a host document stream does.
    Other,
    Unknown, ///< Not looked at.
};

FileKind KindOf(std::span<const char> bytes);

/// Why a conversion that wanted a package (or a stream) may have refused a file of this kind with this result code;
/// empty when the kind does not tell.
std::string WhyRefused(FileKind kind, bool wantedPackage, int code);
