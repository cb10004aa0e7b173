// qzhost: the smallest host that uses all of a conversion. Its exit status is the filter's result code.
#include "file_kinds.h"
#include "files.h"
#include "global_block.h"
#include "host_settings.h"

#include <qz/filter.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

using Path = std::filesystem::path;

constexpr int kWrongUsage = 64;

/// A step that failed, as the one line that says so, and the exit status.
struct Failure {
    std::string message;
    int code;
};

/// A file's name as it is shown in a message.
std::string Shown(const Path& path)
{
    const std::u8string name = path.u8string();
    return {name.begin(), name.end()};
}

const char* Describe(int code)
{
    switch (code) {
    case QZ_ERR_BAD_INPUT: return "it is not of the expected kind, or is damaged";
    case QZ_ERR_BAD_DOCUMENT: return "the document's content is ill-formed";
    case QZ_ERR_OUT_OF_MEMORY: return "out of memory, or it unpacks out of all proportion to its size";
    case QZ_ERR_READ: return "a part of it is damaged and cannot be read";
    case QZ_ERR_WRITE: return "the result cannot be saved";
    case QZ_ERR_VERSION: return "the interface version is not served";
    default: return "internal error";
    }
}

/// A file read whole, and what kind of file it seems to be.
struct Input {
    explicit Input(const Path& path) : name(Shown(path)), block(Read(path)), kind(KindOf(block->Bytes())) {}

    std::string name;
    std::optional<GlobalBlock> block;
    FileKind kind;

private:
    std::optional<GlobalBlock> Read(const Path& path) const
    {
        std::error_code error;
        std::optional<GlobalBlock> read = ReadWholeFile(path, error);
        if (!read)
            throw Failure{"cannot read " + name + ": " + error.message(), QZ_ERR_READ};
        return read;
    }
};

/// Only the low 16 bits of a conversion's result carry its code. The file kind explains the codes that mean that the
/// input was not what the step wanted.
void Check(const char* step, std::uint32_t result, const Input& input, bool wantedPackage)
{
    const int code = static_cast<std::uint16_t>(result);
    if (code == QZ_SUCCESS)
        return;
    std::string why = WhyRefused(input.kind, wantedPackage, code);
    if (why.empty())
        why = Describe(code);
    throw Failure{
        std::string("cannot ") + step + " " + input.name + ": " + why + " (code " + std::to_string(code) + ")", code};
}

/// What a host keeps of a document beside its stream: the settings record and the blocks that it refers to.
class Host {
public:
    /// Frees the input's package before anything else begins.
    GlobalBlock Import(Input& input)
    {
        std::uintptr_t versionAndResult = QZ_INTERFACE_VERSION;
        const std::uint32_t result =
            QZ_Import(input.block->Handle(), QZ_NO_FILE, nullptr, &versionAndResult, &settings_, nullptr);
        input.block.reset();
        Check("import", result, input, true);
        GlobalBlock stream(reinterpret_cast<QZ_Memory>(versionAndResult));

        Keep(settings_.title);
        Keep(settings_.documentInfo);
        Keep(settings_.customProperties);
        // The import gives the protection string as a handle; the export takes a pointer to its text.
        if (const void* protection = Keep(settings_.protectionString)) {
            settings_.protectionText = static_cast<const QZ_Char*>(protection);
            settings_.protectionFlags |= QZ_PROTECT_TEXT_IS_STRING;
        }
        return stream;
    }

    /// `input` is the file that the stream was read from or made of.
    GlobalBlock Export(const GlobalBlock& stream, const Input& input) const
    {
        QZ_Memory package = nullptr;
        Check("export", QZ_Export(stream.Handle(), QZ_NO_FILE, &package, &settings_, nullptr), input, false);
        return GlobalBlock(package);
    }

private:
    const void* Keep(QZ_Memory handle) { return blocks_.emplace_back(handle).Bytes().data(); }

    HostSettings settings_ = AskForEverything();
    std::vector<GlobalBlock> blocks_;
};

void Save(const Path& path, const GlobalBlock& block)
{
    std::error_code error;
    Path folder;
    if (!WriteWholeFile(path, block.Bytes(), error, &folder)) {
        // The file itself may well be writable, so that the folder is the cause.
        const std::string where = folder.empty() ? "" : "cannot make its replacement in " + Shown(folder) + ": ";
        throw Failure{"cannot write " + Shown(path) + ": " + where + error.message(), QZ_ERR_WRITE};
    }
}

GlobalBlock RoundTrip(Host& host, const Path& path)
{
    Input input(path);
    const GlobalBlock stream = host.Import(input);
    // The package's kind says nothing of why the stream that the import made was refused.
    input.kind = FileKind::Unknown;
    return host.Export(stream, input);
}

int Usage()
{
    std::fputs("usage: qzhost import IN.docx OUT.stream | export IN.stream OUT.docx | roundtrip IN.docx OUT.docx\n",
               stderr);
    return kWrongUsage;
}

int Report(const Failure& failure)
{
    std::fprintf(stderr, "qzhost: %s\n", failure.message.c_str());
    return failure.code;
}

int Run(const Path& command, const Path& input, const Path& output)
{
    try {
        Host host;
        if (command == "import") {
            Input package(input);
            Save(output, host.Import(package));
        } else if (command == "export") {
            const Input stream(input);
            Save(output, host.Export(*stream.block, stream));
        } else if (command == "roundtrip") {
            Save(output, RoundTrip(host, input));
        } else {
            return Usage();
        }
        return QZ_SUCCESS;
    } catch (const Failure& failure) {
        return Report(failure);
    } catch (const std::bad_alloc&) {
        return Report({"out of memory", QZ_ERR_OUT_OF_MEMORY});
    } catch (const std::exception& exception) {
        return Report({exception.what(), QZ_ERR_INTERNAL});
    }
}

} // namespace

#ifdef _WIN32
int wmain(int count, wchar_t* arguments[])
#else
int main(int count, char* arguments[])
#endif
{
    return count == 4 ? Run(arguments[1], arguments[2], arguments[3]) : Usage();
}
