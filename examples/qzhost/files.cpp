#include "files.h"

#include <fstream>
#include <random>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

bool WriteInPlace(const fs::path& path, std::span<const char> bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return file.good();
}

} // namespace

std::optional<GlobalBlock> ReadWholeFile(const fs::path& path)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || !std::in_range<std::streamsize>(size))
        return std::nullopt;

    GlobalBlock block = GlobalBlock::OfSize(static_cast<std::size_t>(size));
    if (!std::ifstream(path, std::ios::binary).read(block.Bytes().data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return block;
}

bool WriteWholeFile(const fs::path& path, std::span<const char> bytes)
{
    std::error_code error;
    if (fs::is_other(path, error)) // A device or a pipe, which must not be replaced.
        return WriteInPlace(path, bytes);

    const fs::path target = fs::is_symlink(path, error) ? fs::weakly_canonical(path, error) : path;
    const fs::path draft = fs::path(target) += "." + std::to_string(std::random_device()()) + ".part";
    if (WriteInPlace(draft, bytes)) {
        fs::rename(draft, target, error);
        if (!error)
            return true;
    }
    fs::remove(draft, error);
    return false;
}
