// qzhost: the smallest host that uses all of a conversion. Its exit status is the filter's result code.
#include "files.h"
#include "global_block.h"
#include "host_settings.h"

#include <qz/filter.h>

#include <cstdio>
#include <vector>

namespace {

using Path = std::filesystem::path;

constexpr int kWrongUsage = 64;

struct Failure {
    const char* step;
    int code;
};

const char* Describe(int code)
{
    switch (code) {
    case QZ_ERR_BAD_INPUT: return "the input is not of the expected kind, or is damaged";
    case QZ_ERR_BAD_DOCUMENT: return "the document's content is ill-formed";
    case QZ_ERR_OUT_OF_MEMORY: return "out of memory";
    case QZ_ERR_READ: return "the input cannot be read";
    case QZ_ERR_WRITE: return "the output cannot be written";
    case QZ_ERR_VERSION: return "the interface version is not served";
    default: return "internal error";
    }
}

/// Only the low 16 bits of a conversion's result carry its code.
void Check(const char* step, std::uint32_t result)
{
    if (const auto code = static_cast<std::uint16_t>(result))
        throw Failure{step, code};
}

/// What a host keeps of a document beside its stream: the settings record and the blocks that it refers to.
class Host {
public:
    GlobalBlock Import(GlobalBlock package)
    {
        std::uintptr_t versionAndResult = QZ_INTERFACE_VERSION;
        Check("import", QZ_Import(package.Handle(), QZ_NO_FILE, nullptr, &versionAndResult, &settings_, nullptr));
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

    GlobalBlock Export(GlobalBlock stream) const
    {
        QZ_Memory package = nullptr;
        Check("export", QZ_Export(stream.Handle(), QZ_NO_FILE, &package, &settings_, nullptr));
        return GlobalBlock(package);
    }

private:
    const void* Keep(QZ_Memory handle) { return blocks_.emplace_back(handle).Bytes().data(); }

    HostSettings settings_ = AskForEverything();
    std::vector<GlobalBlock> blocks_;
};

GlobalBlock Load(const Path& path)
{
    auto block = ReadWholeFile(path);
    if (!block)
        throw Failure{"reading", QZ_ERR_READ};
    return std::move(*block);
}

void Save(const Path& path, const GlobalBlock& block)
{
    if (!WriteWholeFile(path, block.Bytes()))
        throw Failure{"writing", QZ_ERR_WRITE};
}

GlobalBlock RoundTrip(Host& host, const Path& input)
{
    GlobalBlock stream = host.Import(Load(input)); // The package is freed before the export begins.
    return host.Export(std::move(stream));
}

int Usage()
{
    std::fputs("usage: qzhost import IN.docx OUT.stream | export IN.stream OUT.docx | roundtrip IN.docx OUT.docx\n",
               stderr);
    return kWrongUsage;
}

int Report(const Failure& failure)
{
    std::fprintf(stderr, "qzhost: %s failed: %s (code %d)\n", failure.step, Describe(failure.code), failure.code);
    return failure.code;
}

int Run(const Path& command, const Path& input, const Path& output)
{
    try {
        Host host;
        if (command == "import")
            Save(output, host.Import(Load(input)));
        else if (command == "export")
            Save(output, host.Export(Load(input)));
        else if (command == "roundtrip")
            Save(output, RoundTrip(host, input));
        else
            return Usage();
        return QZ_SUCCESS;
    } catch (const Failure& failure) {
        return Report(failure);
    } catch (const std::bad_alloc&) {
        return Report({"the host", QZ_ERR_OUT_OF_MEMORY});
    } catch (const std::exception&) {
        return Report({"the host", QZ_ERR_INTERNAL});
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
