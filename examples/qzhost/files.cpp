#include "files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <utility>

#ifdef _WIN32
#include <random>
#include <string>

#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

/// What the C library last failed at.
std::error_code Errno()
{
    return {errno, std::generic_category()};
}

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

File Open(const fs::path& path, bool forWriting)
{
#ifdef _WIN32
    return File(_wfopen(path.c_str(), forWriting ? L"wb" : L"rb"), &std::fclose);
#else
    return File(std::fopen(path.c_str(), forWriting ? "wb" : "rb"), &std::fclose);
#endif
}

/// A device or a pipe, which must not be replaced.
bool WriteInPlace(const fs::path& path, std::span<const char> bytes, std::error_code& error)
{
    File file = Open(path, true);
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() ||
        std::fclose(file.release())) {
        error = Errno();
        return false;
    }
    return true;
}

#ifdef _WIN32

std::error_code LastError()
{
    return {static_cast<int>(GetLastError()), std::system_category()};
}

/// Windows keeps a file's permissions in its security descriptor, which replacing it keeps; the read-only attribute
/// stands for the rest.
bool MayReplace(const fs::path& target, std::error_code& error)
{
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_READONLY))
        return true;
    error = std::make_error_code(std::errc::permission_denied);
    return false;
}

/// The new file, written beside the one that it replaces under a short name of its own, so that a name as long as the
/// file system takes still serves.
class Draft {
public:
    Draft(const fs::path& folder, std::error_code& error)
    {
        std::random_device random;
        do {
            path_ = folder / (L"qzhost-" + std::to_wstring(random()) + L".part");
            file_ = CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        } while (file_ == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS);
        if (file_ == INVALID_HANDLE_VALUE) {
            error = LastError();
            path_.clear();
        }
    }

    ~Draft()
    {
        if (Close())
            DeleteFileW(path_.c_str());
    }

    bool Write(std::span<const char> bytes, std::error_code& error)
    {
        while (!bytes.empty()) {
            DWORD written = 0;
            const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 16 << 20));
            if (!WriteFile(file_, bytes.data(), chunk, &written, nullptr)) {
                error = LastError();
                return false;
            }
            bytes = bytes.subspan(written);
        }
        if (FlushFileBuffers(file_))
            return true;
        error = LastError();
        return false;
    }

    /// ReplaceFileW gives the new file the old one's attributes and security descriptor.
    bool Replace(const fs::path& target, bool exists, std::error_code& error)
    {
        Close();
        const fs::path replacedFile = fs::absolute(target), replacement = fs::absolute(path_);
        bool replaced = exists ? ReplaceFileW(replacedFile.c_str(), replacement.c_str(), nullptr,
                                              REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
                               : MoveFileExW(path_.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING);
        if (replaced) {
            path_.clear();
            return true;
        }
        error = LastError();
        // Here the old file has been moved away already, and the draft, now the only copy, still has its own name: it
        // takes the old one's place, or stays where it is rather than be deleted.
        if (error.value() == ERROR_UNABLE_TO_MOVE_REPLACEMENT || error.value() == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
            replaced = MoveFileExW(replacement.c_str(), replacedFile.c_str(), MOVEFILE_REPLACE_EXISTING);
            if (replaced)
                error.clear();
            path_.clear();
        }
        return replaced;
    }

private:
    /// Whether there is a draft still to discard.
    bool Close()
    {
        if (file_ != INVALID_HANDLE_VALUE)
            CloseHandle(std::exchange(file_, INVALID_HANDLE_VALUE));
        return !path_.empty();
    }

    fs::path path_;
    HANDLE file_ = INVALID_HANDLE_VALUE;
};

#else

/// As copying over a file does: by the system's own rules of who may write it, under which root may.
bool MayReplace(const fs::path& target, std::error_code& error)
{
    if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0)
        return true;
    error = Errno();
    return false;
}

/// The new file, written beside the one that it replaces under a short name of its own, so that a name as long as the
/// file system takes still serves. Until it is complete only its owner may open it.
class Draft {
public:
    Draft(const fs::path& folder, std::error_code& error)
    {
        std::string name = (folder / "qzhost-XXXXXX.part").native();
        file_ = mkstemps(name.data(), 5);
        if (file_ < 0)
            error = Errno();
        else
            path_ = std::move(name);
    }

    ~Draft()
    {
        if (file_ >= 0)
            close(file_);
        if (!path_.empty())
            unlink(path_.c_str());
    }

    bool Write(std::span<const char> bytes, std::error_code& error)
    {
        while (!bytes.empty()) {
            const ssize_t written = write(file_, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) {
                error = Errno();
                return false;
            }
            bytes = bytes.subspan(std::max<ssize_t>(written, 0));
        }
        if (fsync(file_) == 0)
            return true;
        error = Errno();
        return false;
    }

    /// The new file takes the old one's owner, where the system lets it, and its permission bits; a file that is new
    /// gets those that the user's file mask leaves.
    bool Replace(const fs::path& target, bool exists, std::error_code& error)
    {
        struct stat old {};
        if (exists && stat(target.c_str(), &old) == 0) {
            // Only root may give a file away; others keep at least its group where they belong to it.
            static_cast<void>(fchown(file_, old.st_uid, old.st_gid) == 0 ||
                              fchown(file_, static_cast<uid_t>(-1), old.st_gid) == 0);
        } else {
            const mode_t mask = umask(0);
            umask(mask);
            old.st_mode = 0666 & ~mask;
        }
        if (fchmod(file_, old.st_mode & 07777) != 0 || close(std::exchange(file_, -1)) != 0 ||
            rename(path_.c_str(), target.c_str()) != 0) {
            error = Errno();
            return false;
        }
        path_.clear();
        return true;
    }

private:
    std::string path_;
    int file_ = -1;
};

#endif

/// The file that writing to the path writes, through any symbolic links, so that a link stays a link. One that names no
/// file yet names the file that is then made.
fs::path LinkedFile(const fs::path& path, std::error_code& error)
{
    constexpr int kMostLinks = 40;
    fs::path file = path;
    for (int links = 0; fs::is_symlink(fs::symlink_status(file, error)); ++links) {
        const fs::path linked = fs::read_symlink(file, error);
        if (links == kMostLinks)
            error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
        if (error)
            return {};
        file = linked.is_absolute() ? linked : file.parent_path() / linked;
    }
    error.clear(); // A path that names nothing is a file still to make.
    return file;
}

} // namespace

std::optional<GlobalBlock> ReadWholeFile(const fs::path& path, std::error_code& error)
{
    const std::uintmax_t size = fs::file_size(path, error); // A folder says so here.
    if (error)
        return std::nullopt;
    if (!std::in_range<std::size_t>(size)) {
        error = std::make_error_code(std::errc::file_too_large);
        return std::nullopt;
    }

    const File file = Open(path, false);
    if (!file) {
        error = Errno();
        return std::nullopt;
    }
    GlobalBlock block = GlobalBlock::OfSize(static_cast<std::size_t>(size));
    if (std::fread(block.Bytes().data(), 1, block.Bytes().size(), file.get()) != size) {
        // A file that ended early has no error of its own.
        error = std::ferror(file.get()) ? Errno() : std::make_error_code(std::errc::io_error);
        return std::nullopt;
    }
    return block;
}

bool WriteWholeFile(const fs::path& path, std::span<const char> bytes, std::error_code& error, fs::path* folder)
{
    error.clear();
    if (fs::is_other(path, error))
        return WriteInPlace(path, bytes, error);

    const fs::path target = LinkedFile(path, error);
    if (error)
        return false;
    const fs::file_status status = fs::status(target, error);
    const bool exists = fs::exists(status);
    if (status.type() == fs::file_type::not_found)
        error.clear(); // A file still to make.
    // Windows would let the file take the place of an empty folder.
    if (fs::is_directory(status))
        error = std::make_error_code(std::errc::is_a_directory);
    if (error || (exists && !MayReplace(target, error)))
        return false;

    const fs::path draftFolder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    Draft draft(draftFolder, error);
    if (error && exists && folder)
        *folder = draftFolder;
    return !error && draft.Write(bytes, error) && draft.Replace(target, exists, error);
}
