// host_batch LIBRARY FOLDER DOCUMENT...: loads the filter as a host does, makes a fixed batch of calls with the
// documents, and writes into FOLDER every stream, package and block that they give, with calls.txt, a line for each
// call. Built for Linux and for 32-bit Windows, it makes the same calls in the same order on both, since the filter
// numbers relationships with one counter for the whole process; so what the two write can be compared byte for byte.
//
// Its exit status is 1, with a line on stderr, when an export is missing, when a call gives another code than the host
// interface does, or when a 32-bit export does not follow stdcall; 64 for wrong usage.
#include "files.h"
#include "global_block.h"
#include "host_settings.h"

#include <qz/filter.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

using Path = std::filesystem::path;

constexpr int kWrongUsage = 64;

struct Failure {
    std::string what;
};

// The five functions as the host interface fixes them, whatever the header says: on Windows they are stdcall.
#ifdef _WIN32
#define HOST_CALL __stdcall
#else
#define HOST_CALL
#endif
using ImportFunction = std::uint32_t(HOST_CALL*)(QZ_Memory, QZ_File, const void*, std::uintptr_t*, HostSettings*,
                                                 void*);
using ExportFunction = std::uint32_t(HOST_CALL*)(QZ_Memory, QZ_File, QZ_Memory*, const HostSettings*, std::uint32_t*);
using FilterInfoFunction = void(HOST_CALL*)(FilterInfo*);
using VerifyFunction = std::uint32_t(HOST_CALL*)(const QZ_Char*, const QZ_Char*);
using EncryptFunction = QZ_Memory(HOST_CALL*)(const QZ_Char*);

static_assert(std::is_same_v<decltype(&QZ_Import), ImportFunction>);
static_assert(std::is_same_v<decltype(&QZ_Export), ExportFunction>);
static_assert(std::is_same_v<decltype(&GetFilterInfo), FilterInfoFunction>);
static_assert(std::is_same_v<decltype(&VerifyPassword), VerifyFunction>);
static_assert(std::is_same_v<decltype(&EncryptPassword), EncryptFunction>);

/// The library, loaded at run time as a host loads it. A DLL must give each function by its name and by its ordinal.
class Library {
public:
    explicit Library(const Path& path)
    {
#ifdef _WIN32
        module_ = LoadLibraryW(path.c_str());
#else
        module_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
#endif
        if (!module_)
            throw Failure{"cannot load " + path.string()};
    }

    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // Unloading it too is what a host does, and it must not fault.
    ~Library()
    {
#ifdef _WIN32
        FreeLibrary(module_);
#else
        dlclose(module_);
#endif
    }

    template <class Function>
    Function Find(const char* name, [[maybe_unused]] int ordinal) const
    {
        // A function's address passes through the one pointer type that fits any function.
        using Address = void (*)();
#ifdef _WIN32
        const auto byName = reinterpret_cast<Address>(GetProcAddress(module_, name));
        if (byName != reinterpret_cast<Address>(GetProcAddress(module_, MAKEINTRESOURCEA(ordinal))))
            throw Failure{std::string(name) + " is not the export of ordinal " + std::to_string(ordinal)};
#else
        const auto byName = reinterpret_cast<Address>(dlsym(module_, name));
#endif
        if (!byName)
            throw Failure{std::string(name) + " is not exported"};
        return reinterpret_cast<Function>(byName);
    }

private:
#ifdef _WIN32
    HMODULE module_ = nullptr;
#else
    void* module_ = nullptr;
#endif
};

/// Calls an export and gives what it returned. On 32-bit Windows an export must take its arguments off the stack, as
/// stdcall does: one built as cdecl leaves them there, and a real host would go on with its stack out of place.
template <class Call>
auto Checked(const char* name, Call&& call)
{
#if defined(_WIN32) && defined(__i386__)
    std::uintptr_t before = 0;
    std::uintptr_t after = 0;
    asm volatile("movl %%esp, %0" : "=r"(before)::"memory");
    auto result = call();
    asm volatile("movl %%esp, %0" : "=r"(after)::"memory");
    if (before != after)
        throw Failure{std::string(name) + " left " + std::to_string(static_cast<std::intptr_t>(before - after)) +
                      " bytes on the stack: it is not stdcall"};
    return result;
#else
    (void)name;
    return call();
#endif
}

/// An open file as the host interface names it: a HANDLE on Windows, a file descriptor elsewhere.
class OpenFile {
public:
    enum Access { kReading, kWriting };

    OpenFile(const Path& path, Access access) : file_(Open(path, access))
    {
        if (file_ == QZ_NO_FILE)
            throw Failure{"cannot open " + path.string()};
    }

    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    ~OpenFile()
    {
#ifdef _WIN32
        CloseHandle(reinterpret_cast<HANDLE>(file_));
#else
        close(static_cast<int>(file_));
#endif
    }

    QZ_File Handle() const
    {
        return file_;
    }

private:
    static QZ_File Open(const Path& path, Access access)
    {
#ifdef _WIN32
        const HANDLE file = access == kReading ? CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)
                                               : CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                                             CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        return reinterpret_cast<QZ_File>(file);
#else
        return access == kReading ? open(path.c_str(), O_RDONLY | O_CLOEXEC)
                                  : open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
#endif
    }

    QZ_File file_ = QZ_NO_FILE;
};

/// The five functions of the filter.
struct Filter {
    explicit Filter(const Library& library)
        : import(library.Find<ImportFunction>("QZ_Import", 5)), export_(library.Find<ExportFunction>("QZ_Export", 6)),
          filterInfo(library.Find<FilterInfoFunction>("GetFilterInfo", 7)),
          verify(library.Find<VerifyFunction>("VerifyPassword", 8)),
          encrypt(library.Find<EncryptFunction>("EncryptPassword", 9))
    {
    }

    ImportFunction import;
    ExportFunction export_;
    FilterInfoFunction filterInfo;
    VerifyFunction verify;
    EncryptFunction encrypt;
};

/// One document as the host holds it after an import: the stream, the settings record and the blocks it refers to.
struct Imported {
    std::optional<GlobalBlock> stream;
    HostSettings settings = AskForEverything();
    std::vector<GlobalBlock> blocks;
};

std::string Hex(std::uint32_t number)
{
    char text[11];
    std::snprintf(text, sizeof text, "0x%08X", number);
    return text;
}

/// Where the import takes the package from.
enum class Source { kGlobalBlock, kFile, kPointer };

class Batch {
public:
    Batch(const Filter& filter, Path folder)
        : filter_(filter), folder_(std::move(folder)), log_(folder_ / "calls.txt", std::ios::binary)
    {
        if (!log_)
            throw Failure{"cannot write into " + folder_.string()};
    }

    void Run(const std::vector<Path>& documents)
    {
        AskForFilterInfo();
        for (const Path& document : documents) {
            const std::string name = document.stem().string();
            ImportFrom(Source::kFile, document, name);
            ImportFrom(Source::kPointer, document, name);
            Imported imported = ImportFrom(Source::kGlobalBlock, document, name);
            ExportToFile(imported, name);
            ExportToMemory(imported, name);
        }
        MakeAndCheckProtection();
        Refuse(documents.front());
    }

private:
    void Log(const std::string& line) { log_ << line << '\n' << std::flush; }

    /// Logs the call's code, which must be the expected one.
    void Expect(const std::string& call, std::uint32_t result, int expected)
    {
        const int code = static_cast<std::uint16_t>(result); // The high bits carry no meaning.
        Log(call + ": " + std::to_string(code));
        if (code != expected)
            throw Failure{call + " gave code " + std::to_string(code) + ", not " + std::to_string(expected)};
    }

    void Save(const std::string& name, std::span<const char> bytes) const
    {
        if (!WriteWholeFile(folder_ / name, bytes))
            throw Failure{"cannot write " + name};
    }

    void AskForFilterInfo()
    {
        struct {
            FilterInfo info;
            std::uint8_t beyond[8];
        } room{};
        room.info.size = sizeof room; // More than the filter has, so that it tells how much it writes.
        Checked("GetFilterInfo", [&] {
            filter_.filterInfo(&room.info);
            return 0;
        });
        const FilterInfo& info = room.info;
        Log("GetFilterInfo: " + std::to_string(info.size) + " bytes, versions " +
            std::to_string(info.interfaceVersion) + " and " + std::to_string(info.oldestInterfaceVersion) +
            ", traits " + std::to_string(info.traits[0]) + " " + std::to_string(info.traits[1]) + " " +
            std::to_string(info.traits[2]) + ", revision " + std::to_string(info.revision));
        for (std::uint8_t byte : room.beyond)
            if (byte)
                throw Failure{"GetFilterInfo wrote beyond its record"};
        // What the host interface fixes, to the last reserved byte.
        FilterInfo expected{};
        expected.size = sizeof expected;
        expected.interfaceVersion = expected.oldestInterfaceVersion = QZ_INTERFACE_VERSION;
        expected.traits[0] = 1;
        expected.traits[1] = 4;
        expected.traits[2] = 0x0020007F;
        expected.revision = 300;
        if (std::memcmp(&info, &expected, sizeof expected) != 0)
            throw Failure{"GetFilterInfo filled its record otherwise than the host interface fixes it"};
    }

    /// The import with everything asked for; its stream and blocks go to files named after the document and source.
    Imported ImportFrom(Source source, const Path& document, const std::string& name)
    {
        static constexpr const char* kSuffixes[] = {".global", ".file", ".pointer"};
        static constexpr const char* kSources[] = {"a global block", "a file", "a pointer"};
        const std::string as = name + kSuffixes[static_cast<int>(source)];

        const GlobalBlock package = Load(document);
        Imported imported;
        HostSettings& settings = imported.settings;
        QZ_Memory block = nullptr;
        std::optional<OpenFile> file;
        const void* bytes = nullptr;
        switch (source) {
        case Source::kGlobalBlock: block = package.Handle(); break;
        case Source::kFile: file.emplace(document, OpenFile::kReading); break;
        case Source::kPointer:
            bytes = package.Bytes().data();
            settings.packageLength = static_cast<std::uint32_t>(package.Bytes().size());
            break;
        }
        std::uintptr_t versionAndResult = QZ_INTERFACE_VERSION;
        Expect("import of " + name + " from " + kSources[static_cast<int>(source)],
               Checked("QZ_Import",
                       [&] {
                           return filter_.import(block, file ? file->Handle() : QZ_NO_FILE, bytes, &versionAndResult,
                                                 &settings, nullptr);
                       }),
               QZ_SUCCESS);

        Save(as + ".stream", imported.stream.emplace(reinterpret_cast<QZ_Memory>(versionAndResult)).Bytes());
        LogPage(as, settings);
        Keep(imported, settings.title, as + ".title");
        Keep(imported, settings.documentInfo, as + ".info");
        Keep(imported, settings.customProperties, as + ".properties");
        // The import gives the protection string as a handle; the export takes a pointer to its text.
        if (const void* protection = Keep(imported, settings.protectionString, as + ".protection")) {
            settings.protectionText = static_cast<const QZ_Char*>(protection);
            settings.protectionFlags |= QZ_PROTECT_TEXT_IS_STRING;
        }
        return imported;
    }

    void LogPage(const std::string& as, const HostSettings& settings)
    {
        Log(as + ": page " + std::to_string(settings.pageWidth) + " x " + std::to_string(settings.pageHeight) +
            ", margins " + std::to_string(settings.leftMargin) + " " + std::to_string(settings.topMargin) + " " +
            std::to_string(settings.rightMargin) + " " + std::to_string(settings.bottomMargin) + ", colour " +
            Hex(settings.pageColor) + ", cleared " + std::to_string(settings.clearedByImport) + ", protection " +
            Hex(settings.protectionFlags));
    }

    const void* Keep(Imported& imported, QZ_Memory handle, const std::string& name)
    {
        if (!handle)
            return nullptr;
        const GlobalBlock& block = imported.blocks.emplace_back(handle);
        Save(name, block.Bytes());
        return block.Bytes().data();
    }

    void ExportToFile(const Imported& imported, const std::string& name)
    {
        const std::string as = name + ".file.docx";
        std::uint32_t result = 0;
        {
            const OpenFile file(folder_ / as, OpenFile::kWriting);
            result = Checked("QZ_Export", [&] {
                return filter_.export_(imported.stream->Handle(), file.Handle(), nullptr, &imported.settings, nullptr);
            });
        }
        Expect("export of " + name + " to a file", result, QZ_SUCCESS);
    }

    void ExportToMemory(const Imported& imported, const std::string& name)
    {
        QZ_Memory handle = nullptr;
        std::uint32_t size = 0;
        const std::uint32_t result = Checked("QZ_Export", [&] {
            return filter_.export_(imported.stream->Handle(), QZ_NO_FILE, &handle, &imported.settings, &size);
        });
        Expect("export of " + name + " to memory", result, QZ_SUCCESS);

        const GlobalBlock package(handle);
        if (!handle || size != package.Bytes().size())
            throw Failure{"the export of " + name + " to memory gave " + std::to_string(size) +
                          " bytes in a block of " + std::to_string(package.Bytes().size())};
        Save(name + ".memory.docx", package.Bytes());
    }

    void MakeAndCheckProtection()
    {
        const std::u16string password = u"Ærøskøbing";
        const GlobalBlock protection(Checked("EncryptPassword", [&] { return filter_.encrypt(password.c_str()); }));
        if (!protection.Handle())
            throw Failure{"EncryptPassword gave no protection string"};
        // Its salt is new each time, so only its length can be compared.
        const auto* text = reinterpret_cast<const QZ_Char*>(protection.Bytes().data());
        Log("EncryptPassword: " + std::to_string(std::u16string_view(text).size()) + " characters");

        const auto verify = [&](const std::u16string& attempt, std::uint32_t expected, const char* which) {
            const std::uint32_t opens =
                Checked("VerifyPassword", [&] { return filter_.verify(attempt.c_str(), text); });
            Log(std::string("VerifyPassword with the ") + which + " password: " + std::to_string(opens));
            if (opens != expected)
                throw Failure{std::string("VerifyPassword answered ") + std::to_string(opens) + " for the " + which +
                              " password"};
        };
        verify(password, 1, "right");
        verify(u"Aerøskøbing", 0, "wrong");
    }

    /// What the filter must refuse, with the codes that the host interface gives.
    void Refuse(const Path& document)
    {
        const GlobalBlock package = Load(document);
        ExpectRefusedImport("import with version 1799", QZ_ERR_VERSION, QZ_INTERFACE_VERSION - 1, [&](auto* word) {
            return filter_.import(package.Handle(), QZ_NO_FILE, nullptr, word, nullptr, nullptr);
        });

        Save("empty", {});
        const OpenFile empty(folder_ / "empty", OpenFile::kReading);
        ExpectRefusedImport("import of an empty file", QZ_ERR_BAD_INPUT, QZ_INTERFACE_VERSION, [&](auto* word) {
            return filter_.import(nullptr, empty.Handle(), nullptr, word, nullptr, nullptr);
        });

        static constexpr char kText[] = "A text is no package.";
        HostSettings settings{.version = QZ_INTERFACE_VERSION};
        settings.packageLength = sizeof kText;
        ExpectRefusedImport("import of a text", QZ_ERR_BAD_INPUT, QZ_INTERFACE_VERSION, [&](auto* word) {
            return filter_.import(nullptr, QZ_NO_FILE, kText, word, &settings, nullptr);
        });

        const GlobalBlock old = Load(folder_ / (document.stem().string() + ".global.stream"));
        const std::uint16_t oldVersion = QZ_INTERFACE_VERSION - 1;
        std::memcpy(old.Bytes().data(), &oldVersion, sizeof oldVersion);
        QZ_Memory handle = nullptr;
        Expect(
            "export of a stream of version 1799",
            Checked("QZ_Export", [&] { return filter_.export_(old.Handle(), QZ_NO_FILE, &handle, nullptr, nullptr); }),
            QZ_ERR_VERSION);
        if (handle)
            throw Failure{"a failed export handed out a package"};
    }

    /// A failed import must leave 0 in the version word.
    template <class Import>
    void ExpectRefusedImport(const std::string& call, int code, std::uintptr_t version, Import&& import)
    {
        std::uintptr_t versionAndResult = version;
        Expect(call, Checked("QZ_Import", [&] { return import(&versionAndResult); }), code);
        if (versionAndResult != 0)
            throw Failure{call + " left " + std::to_string(versionAndResult) + " in the version word"};
    }

    static GlobalBlock Load(const Path& path)
    {
        std::optional<GlobalBlock> block = ReadWholeFile(path);
        if (!block)
            throw Failure{"cannot read " + path.string()};
        return std::move(*block);
    }

    const Filter& filter_;
    Path folder_;
    std::ofstream log_;
};

int Run(const Path& library, const Path& folder, const std::vector<Path>& documents)
{
    try {
        std::filesystem::create_directories(folder);
        const Library loaded(library);
        Batch(Filter(loaded), folder).Run(documents);
        return 0;
    } catch (const Failure& failure) {
        std::fprintf(stderr, "host_batch: %s\n", failure.what.c_str());
    } catch (const std::exception& exception) {
        std::fprintf(stderr, "host_batch: %s\n", exception.what());
    }
    return 1;
}

} // namespace

#ifdef _WIN32
int wmain(int count, wchar_t* arguments[])
#else
int main(int count, char* arguments[])
#endif
{
    if (count < 4) {
        std::fputs("usage: host_batch LIBRARY FOLDER DOCUMENT...\n", stderr);
        return kWrongUsage;
    }
    return Run(arguments[1], arguments[2], std::vector<Path>(arguments + 3, arguments + count));
}
