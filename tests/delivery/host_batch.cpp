// host_batch LIBRARY FOLDER [--no-window] [--no-threads] [--dpi N] [--code-page N] [--protected FOLDER]
// [--made-by-other FOLDER] DOCUMENT...: loads the filter as a host does, makes a fixed batch of calls with the
// documents, and writes into FOLDER every stream, package and block that they give, with calls.txt, a line for each
// call and for each message that the editor window takes. Built for Linux and for 32-bit Windows, it makes the same
// calls in the same order on both, since the filter numbers relationships with one counter for the whole process; so
// what the two write can be compared byte for byte. Each input of the settings record is given a value of its own that
// changes what comes out; files are read from an offset and written over longer ones; every block that crosses must be
// unlocked when a call returns. Then rounds of the batch run on several threads at once, each with a window, a device
// context, link bases and a password of its own; their packages go to FOLDER/threads, to be compared with those of the
// single thread with their relationship ids by rank.
//
// --dpi says at what resolution the screen runs: the Linux build is told it, the DLL must find it. --protected names a
// folder of documents protected by kPassword, each of which VerifyPassword must open with it alone. --made-by-other
// names the folder of the other build's batch, whose protections, made for kPassword, VerifyPassword must open too.
//
// Its exit status is 1, with a line on stderr, when an export is missing, when a call gives another code than the host
// interface does, when a record or a message is not as it fixes them, when a 32-bit export does not follow stdcall, or
// when a thread's stream is not the single thread's; 64 for wrong usage.
#include "batch_window.h"
#include "files.h"
#include "global_block.h"
#include "host_settings.h"

#include <qz/filter.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <new>
#include <optional>
#include <semaphore>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

using Path = std::filesystem::path;

constexpr int kWrongUsage = 64;

// A 32-bit host passes a record of exactly this size, which may end where its memory does.
static_assert(sizeof(void*) != 4 || sizeof(HostSettings) == 286);

// The inputs of the settings record, each its own, in forms that a host gives. Threads take turns at the two sets.
// The second set's exports take a device context that cannot be used, on which the DLL resolves no font: threads that
// shared one device context would then resolve fonts on the other set's, and their font tables would show it.
struct LinkBases {
    const char16_t* documentLocation;
    const char16_t* linkBase;
    const char16_t* furtherLinkBase;
    const char16_t* exportLinkBase;
    const char* suffix;
    bool usableContext;
};
constexpr std::array<LinkBases, 2> kLinkBases{{
    {u"E:\\Lighthouse\\Logs\\", u"C:\\Harbour\\Keeper\\", u"file:///D:/Ferry/Timetables/index.docx",
     u"\\\\harbour\\charts\\", ".hosted", true},
    {u"F:\\Pilots\\Rota\\", u"G:\\Lock\\Gates\\", u"https://sluice.example/levels/today.docx", u"\\\\quay\\berths\\",
     ".hosted-b", false},
}};
const LinkBases& kHostBases = kLinkBases[0];
// PAGE is not kept by default, DATE is: both change.
constexpr char16_t kFieldKeywords[] = u"PAGE\0 AUTHOR\0";
// A passphrase, far longer than the 15 characters of a legacy key and than a digest, with a character whose low byte
// is 0.
constexpr char16_t kPassword[] = u"Øresundsbron Ā7 og mere, så over til Malmö i aften";
constexpr char16_t kWrongPassword[] = u"Øresundsbron Ā8 og mere, så over til Malmö i aften";
/// How the files of the protections that EncryptPassword made begin.
constexpr char kEncrypted[] = "encrypted-";

constexpr int kThreads = 6;
constexpr int kRounds = 2;

/// What the batch leaves out where it cannot be run, and what it is given beside the documents.
struct Options {
    bool window = true;
    bool threads = true;
    int dpi = 96;
    int codePage = 1252; ///< The system's code page for 8-bit text.
    std::optional<Path> protectedDocuments;
    std::optional<Path> otherBuild; ///< Where the other build's batch kept the protections that it made.
};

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

/// Host and filter hand each other blocks unlocked, and a block that one of them has given stays a block: the other
/// frees it only when it is its own.
void ExpectUnlocked(QZ_Memory handle, const std::string& what)
{
#ifdef _WIN32
    if (handle && GlobalFlags(handle) == GMEM_INVALID_HANDLE)
        throw Failure{what + " is no block any more when the call returns"};
#endif
    if (const unsigned count = handle ? LockCount(handle) : 0)
        throw Failure{what + " is locked " + std::to_string(count) + " times when the call returns"};
}

/// A block that the filter gives the host is moveable, and unlocked.
void ExpectGiven(QZ_Memory handle, const std::string& what)
{
    if (handle && !IsMoveable(handle))
        throw Failure{what + " is not a moveable block"};
    ExpectUnlocked(handle, what);
}

/// The host's own blocks, which it keeps locked, unlocked while a call has them, as the host interface hands them over.
class HandedOver {
public:
    explicit HandedOver(std::initializer_list<QZ_Memory> handles)
    {
        for (const QZ_Memory handle : handles)
            if (handle)
                handles_.push_back(handle);
#ifdef _WIN32
        for (const QZ_Memory handle : handles_)
            GlobalUnlock(handle);
#endif
    }

    HandedOver(const HandedOver&) = delete;
    HandedOver& operator=(const HandedOver&) = delete;

    ~HandedOver()
    {
#ifdef _WIN32
        for (const QZ_Memory handle : handles_)
            GlobalLock(handle);
#endif
    }

    /// Each must be a block still, and unlocked.
    void Expect(const std::string& what) const
    {
        for (const QZ_Memory handle : handles_)
            ExpectUnlocked(handle, "a block that " + what + " was given");
    }

private:
    std::vector<QZ_Memory> handles_;
};

/// An open file as the host interface names it: a HANDLE on Windows, a file descriptor elsewhere.
class OpenFile {
public:
    enum Access { kReading, kWriting, kUpdating };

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

    /// Where the host leaves the file for the filter.
    void Seek(std::uint64_t position) const
    {
#ifdef _WIN32
        LARGE_INTEGER distance{};
        distance.QuadPart = static_cast<LONGLONG>(position);
        const bool moved = SetFilePointerEx(reinterpret_cast<HANDLE>(file_), distance, nullptr, FILE_BEGIN);
#else
        const bool moved = lseek(static_cast<int>(file_), static_cast<off_t>(position), SEEK_SET) >= 0;
#endif
        if (!moved)
            throw Failure{"cannot move in a file to byte " + std::to_string(position)};
    }

private:
    static QZ_File Open(const Path& path, Access access)
    {
#ifdef _WIN32
        const DWORD disposition = access == kReading   ? OPEN_EXISTING
                                  : access == kWriting ? CREATE_ALWAYS
                                                       : OPEN_EXISTING;
        const HANDLE file =
            CreateFileW(path.c_str(), access == kReading ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE,
                        access == kReading ? FILE_SHARE_READ : 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
        return reinterpret_cast<QZ_File>(file);
#else
        const int flags = access == kReading ? O_RDONLY : access == kWriting ? O_RDWR | O_CREAT | O_TRUNC : O_RDWR;
        return open(path.c_str(), flags | O_CLOEXEC, 0644);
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

template <class Value>
void Put(unsigned char* bytes, std::size_t offset, Value value)
{
    std::memcpy(bytes + offset, &value, sizeof value);
}

std::string HexBytes(const unsigned char* bytes, std::size_t count)
{
    std::string text;
    for (std::size_t at = 0; at < count; ++at) {
        char hex[4];
        std::snprintf(hex, sizeof hex, at ? " %02X" : "%02X", bytes[at]);
        text += hex;
    }
    return text;
}

bool operator==(const GlobalBlock& a, const GlobalBlock& b)
{
    return std::ranges::equal(a.Bytes(), b.Bytes());
}

/// Where the import takes the package from.
enum class Source { kGlobalBlock, kFile, kPointer };

/// Two pages of which the second cannot be touched, so that a record can end where the host's memory does.
class GuardedPages {
public:
    GuardedPages()
    {
#ifdef _WIN32
        SYSTEM_INFO system{};
        GetSystemInfo(&system);
        page_ = system.dwPageSize;
        bytes_ =
            static_cast<unsigned char*>(VirtualAlloc(nullptr, 2 * page_, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
        DWORD before = 0;
        if (!bytes_ || !VirtualProtect(bytes_ + page_, page_, PAGE_NOACCESS, &before))
            throw Failure{"cannot make a page that cannot be touched"};
#else
        page_ = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        void* pages = mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED || mprotect(static_cast<char*>(pages) + page_, page_, PROT_NONE) != 0)
            throw Failure{"cannot make a page that cannot be touched"};
        bytes_ = static_cast<unsigned char*>(pages);
#endif
    }

    GuardedPages(const GuardedPages&) = delete;
    GuardedPages& operator=(const GuardedPages&) = delete;

    ~GuardedPages()
    {
#ifdef _WIN32
        VirtualFree(bytes_, 0, MEM_RELEASE);
#else
        munmap(bytes_, 2 * page_);
#endif
    }

    /// The last `size` bytes before the page that cannot be touched.
    void* End(std::size_t size) const
    {
        return bytes_ + page_ - size;
    }

private:
    std::size_t page_ = 0;
    unsigned char* bytes_ = nullptr;
};

/// The device context that the host gives the export to resolve fonts on. Only Windows has one; elsewhere the filter
/// does not read it, and a token stands in for it.
class DeviceContext {
public:
    enum Kind { kUsable, kUnusable };

    explicit DeviceContext(Kind kind)
    {
#ifdef _WIN32
        context_ = CreateCompatibleDC(nullptr);
        if (!context_)
            throw Failure{"cannot make a device context"};
        if (kind == kUnusable) {
            handle_ = context_;
            DeleteDC(context_);
            context_ = nullptr;
        }
#else
        handle_ = kind == kUsable ? &tokens_[0] : &tokens_[1];
#endif
    }

    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    ~DeviceContext()
    {
#ifdef _WIN32
        if (context_)
            DeleteDC(context_);
#endif
    }

    void* Handle() const
    {
#ifdef _WIN32
        return context_ ? context_ : handle_;
#else
        return handle_;
#endif
    }

private:
#ifdef _WIN32
    HDC context_ = nullptr;
    HDC handle_ = nullptr;
#else
    int tokens_[2]{};
    void* handle_ = nullptr;
#endif
};

using Adjust = std::function<void(HostSettings&)>;

class Batch {
public:
    Batch(const Filter& filter, Path folder, Options options)
        : filter_(filter), folder_(std::move(folder)), options_(options), log_(folder_ / "calls.txt", std::ios::binary)
    {
        if (!log_)
            throw Failure{"cannot write into " + folder_.string()};
    }

    void Run(const std::vector<Path>& documents)
    {
        CheckScreen();
        AskForFilterInfo();
        for (const Path& document : documents) {
            const std::string name = document.stem().string();
            ImportPlainly(Source::kFile, document, name);
            ImportPlainly(Source::kPointer, document, name);
            const Imported imported = ImportPlainly(Source::kGlobalBlock, document, name);
            ImportAtOffset(document, name);
            ExportToFile(imported, name);
            ExportOverLongerFile(imported, name);
            ExportToMemory(imported, name + ".memory");
            ImportWithHostInputs(document, name, imported, &document == &documents.front());
        }
        ImportAtPageEnd(documents.front());
        // Two exports of one document with one password have salts of their own.
        ExportWithPassword(
            ImportFrom(Source::kGlobalBlock, documents.front(), documents.front().stem().string() + ".again"),
            documents.front().stem().string() + ".password-again");
        MakeAndCheckProtection();
        if (options_.protectedDocuments)
            OpenProtectedDocuments(*options_.protectedDocuments);
        if (options_.otherBuild)
            OpenOtherBuildsProtections(*options_.otherBuild);
        Refuse(documents.front());
        if (options_.threads)
            RunOnThreads(documents);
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
        std::error_code error;
        if (!WriteWholeFile(folder_ / name, bytes, error))
            throw Failure{"cannot write " + name + ": " + error.message()};
    }

    /// The record as the host interface fixes it, byte by byte: each field at its offset, to the last reserved byte.
    void AskForFilterInfo()
    {
        constexpr std::size_t kSize = 56;
        unsigned char expected[kSize]{};
        Put<std::uint32_t>(expected, 0, kSize);
        Put<std::uint32_t>(expected, 4, 1800);
        Put<std::uint32_t>(expected, 8, 1800);
        Put<std::uint32_t>(expected, 12, 1);
        Put<std::uint32_t>(expected, 16, 4);
        Put<std::uint32_t>(expected, 20, 0x0020007F);
        Put<std::uint16_t>(expected, 24, 300);

        // More room than the record has, and less: the filter writes the size that it fills, and only so much.
        for (const std::uint32_t room : {std::uint32_t{kSize + 8}, std::uint32_t{10}}) {
            unsigned char bytes[kSize + 8];
            std::memset(bytes, 0xA5, sizeof bytes);
            Put<std::uint32_t>(bytes, 0, room);
            Checked("GetFilterInfo", [&] {
                filter_.filterInfo(reinterpret_cast<FilterInfo*>(bytes));
                return 0;
            });
            const std::size_t filled = std::min<std::size_t>(room, kSize);
            Put<std::uint32_t>(expected, 0, static_cast<std::uint32_t>(filled));
            Log("GetFilterInfo with room for " + std::to_string(room) + " bytes: " + HexBytes(bytes, filled));
            for (std::size_t at = 0; at < sizeof bytes; ++at) {
                const unsigned char wanted = at < filled ? expected[at] : 0xA5;
                if (bytes[at] != wanted)
                    throw Failure{"GetFilterInfo with room for " + std::to_string(room) + " bytes wrote " +
                                  std::to_string(bytes[at]) + " at byte " + std::to_string(at) + ", not " +
                                  std::to_string(wanted)};
            }
        }
    }

    /// The import with everything asked for, adjusted; its stream and blocks go to files named `as`.
    /// On Windows the screen must run at the resolution that the batch is told; the Linux build is told it.
    void CheckScreen() const
    {
#ifdef _WIN32
        const HDC screen = GetDC(nullptr);
        const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
        if (screen)
            ReleaseDC(nullptr, screen);
        if (dpi != options_.dpi)
            throw Failure{"the screen runs at " + std::to_string(dpi) + " dpi, not " + std::to_string(options_.dpi)};
        if (const UINT codePage = GetACP(); codePage != static_cast<UINT>(options_.codePage))
            throw Failure{"the system's code page is " + std::to_string(codePage) + ", not " +
                          std::to_string(options_.codePage)};
#endif
    }

    /// QZ_Import as a host calls it: the host's block unlocked while the filter has it, and every block of the
    /// result unlocked when it returns.
    std::uint32_t CallImport(const std::string& what, QZ_Memory package, QZ_File file, const void* bytes,
                             std::uintptr_t* versionAndResult, HostSettings* settings) const
    {
        const HandedOver handedOver{package};
        const std::uint32_t result = Checked(
            "QZ_Import", [&] { return filter_.import(package, file, bytes, versionAndResult, settings, nullptr); });
        handedOver.Expect(what);
        if (static_cast<std::uint16_t>(result) == QZ_SUCCESS) {
            ExpectGiven(reinterpret_cast<QZ_Memory>(*versionAndResult), "the stream of " + what);
            if (settings)
                for (const QZ_Memory handle :
                     {settings->title, settings->documentInfo, settings->customProperties, settings->protectionString})
                    ExpectGiven(handle, "a block that " + what + " gave");
        }
        return result;
    }

    /// QZ_Export as a host calls it, with the same rule for the blocks.
    std::uint32_t CallExport(const std::string& what, QZ_Memory stream, QZ_File file, QZ_Memory* package,
                             const HostSettings* settings, std::uint32_t* size) const
    {
        const HandedOver handedOver{stream, settings ? settings->title : nullptr,
                                    settings ? settings->documentInfo : nullptr,
                                    settings ? settings->customProperties : nullptr};
        const std::uint32_t result =
            Checked("QZ_Export", [&] { return filter_.export_(stream, file, package, settings, size); });
        handedOver.Expect(what);
        if (package)
            ExpectGiven(*package, "the package of " + what);
        return result;
    }

    /// The import with everything asked for, adjusted; its stream and blocks go to files named `as`.
    Imported ImportFrom(Source source, const Path& document, const std::string& as, const Adjust& adjust = {},
                        bool save = true)
    {
        static constexpr const char* kSources[] = {"a global block", "a file", "a pointer"};
        const GlobalBlock package = Load(document);
        Imported imported;
        HostSettings& settings = imported.settings;
        if (adjust)
            adjust(settings);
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
        const std::string call = "import of " + as + " from " + kSources[static_cast<int>(source)];
        const std::uint32_t result =
            CallImport(call, block, file ? file->Handle() : QZ_NO_FILE, bytes, &versionAndResult, &settings);
        if (save)
            Expect(call, result, QZ_SUCCESS);
        else if (result != QZ_SUCCESS)
            throw Failure{"the import of " + as + " gave code " + std::to_string(result)};

        imported.stream.emplace(reinterpret_cast<QZ_Memory>(versionAndResult));
        if (save) {
            Save(as + ".stream", imported.stream->Bytes());
            LogPage(as, settings);
        }
        KeepBlocks(imported, save ? as : "");
        return imported;
    }

    Imported ImportPlainly(Source source, const Path& document, const std::string& name)
    {
        static constexpr const char* kSuffixes[] = {".global", ".file", ".pointer"};
        return ImportFrom(source, document, name + kSuffixes[static_cast<int>(source)]);
    }

    /// A host may keep a package inside a file of its own: the filter reads from where the host left the file.
    void ImportAtOffset(const Path& document, const std::string& name)
    {
        constexpr std::size_t kOffset = 4099;
        const GlobalBlock package = Load(document);
        std::vector<char> bytes(kOffset, '\x5A');
        bytes.insert(bytes.end(), package.Bytes().begin(), package.Bytes().end());
        Save(name + ".at-offset", bytes);

        HostSettings settings = AskForEverything();
        std::uintptr_t versionAndResult = QZ_INTERFACE_VERSION;
        const std::string call = "import of " + name + " from byte " + std::to_string(kOffset) + " of a file";
        {
            const OpenFile file(folder_ / (name + ".at-offset"), OpenFile::kReading);
            file.Seek(kOffset);
            Expect(call, CallImport(call, nullptr, file.Handle(), nullptr, &versionAndResult, &settings), QZ_SUCCESS);
        }
        Imported imported{.stream = GlobalBlock(reinterpret_cast<QZ_Memory>(versionAndResult)), .settings = settings};
        KeepBlocks(imported, "");
        if (!(*imported.stream == Load(folder_ / (name + ".global.stream"))))
            throw Failure{"the " + call + " gave another stream than the import from a global block"};
        std::filesystem::remove(folder_ / (name + ".at-offset"));
    }

    /// An export over a longer file that the host opened at an offset: what was before the offset stays, the package
    /// follows, and the file ends with it.
    void ExportOverLongerFile(const Imported& imported, const std::string& name)
    {
        constexpr std::size_t kOffset = 513;
        const std::string as = name + ".over-longer";
        const GlobalBlock stream = Load(folder_ / (name + ".global.stream"));
        std::vector<char> before(kOffset + 3 * stream.Bytes().size() + (1 << 20), '\x3C');
        Save(as, before);
        std::uint32_t result = 0;
        {
            const OpenFile file(folder_ / as, OpenFile::kUpdating);
            file.Seek(kOffset);
            result = CallExport("export of " + name + " over a longer file", imported.stream->Handle(), file.Handle(),
                                nullptr, &imported.settings, nullptr);
        }
        Expect("export of " + name + " from byte " + std::to_string(kOffset) + " of a longer file", result, QZ_SUCCESS);
        const GlobalBlock after = Load(folder_ / as);
        const auto bytes = after.Bytes();
        const auto kept =
            std::ranges::mismatch(bytes.first(std::min(kOffset, bytes.size())), std::span(before).first(kOffset));
        if (bytes.size() <= kOffset || kept.in1 != bytes.begin() + kOffset)
            throw Failure{"the export over a longer file changed what was before its offset, at byte " +
                          std::to_string(kept.in1 - bytes.begin())};
        constexpr char kEndRecord[] = "PK\x05\x06";
        constexpr std::size_t kEndRecordSize = 22;
        if (bytes.size() < kOffset + kEndRecordSize ||
            !std::ranges::equal(bytes.subspan(bytes.size() - kEndRecordSize, 4), std::string_view(kEndRecord)))
            throw Failure{"the export over a longer file left " + std::to_string(bytes.size()) +
                          " bytes that do not end with a package's end record"};
        // The sizes of embedded objects, and so of the package, are the system's own.
        Log("export of " + name + " over a longer file: the package from byte " + std::to_string(kOffset) +
            ", and the file ends with it");
        // compare_batches reads the package, which must be whole, with nothing of the longer file after it.
        Save(as + ".docx", bytes.subspan(kOffset));
        std::filesystem::remove(folder_ / as);
    }

    void LogPage(const std::string& as, const HostSettings& settings)
    {
        Log(as + ": page " + std::to_string(settings.pageWidth) + " x " + std::to_string(settings.pageHeight) +
            ", margins " + std::to_string(settings.leftMargin) + " " + std::to_string(settings.topMargin) + " " +
            std::to_string(settings.rightMargin) + " " + std::to_string(settings.bottomMargin) + ", colour " +
            Hex(settings.pageColor) + ", cleared " + std::to_string(settings.clearedByImport) + ", protection " +
            Hex(settings.protectionFlags));
    }

    /// Takes the blocks that an import gave, saving them under `as` unless it is empty.
    void KeepBlocks(Imported& imported, const std::string& as) const
    {
        HostSettings& settings = imported.settings;
        Keep(imported, settings.title, as.empty() ? "" : as + ".title");
        Keep(imported, settings.documentInfo, as.empty() ? "" : as + ".info");
        Keep(imported, settings.customProperties, as.empty() ? "" : as + ".properties");
        // The import gives the protection string as a handle; the export takes a pointer to its text.
        if (const void* protection = Keep(imported, settings.protectionString, as.empty() ? "" : as + ".protection")) {
            settings.protectionText = static_cast<const QZ_Char*>(protection);
            settings.protectionFlags |= QZ_PROTECT_TEXT_IS_STRING;
        }
    }

    const void* Keep(Imported& imported, QZ_Memory handle, const std::string& name) const
    {
        if (!handle)
            return nullptr;
        const GlobalBlock& block = imported.blocks.emplace_back(handle);
        if (!name.empty())
            Save(name, block.Bytes());
        return block.Bytes().data();
    }

    static void UseHostInputs(HostSettings& settings, const LinkBases& bases, QZ_Window window)
    {
        settings.documentLocation = bases.documentLocation;
        settings.linkBase = bases.linkBase;
        settings.furtherLinkBase = bases.furtherLinkBase;
        settings.fieldKeywords = kFieldKeywords;
        settings.editorWindow = window;
    }

    /// Every input of the settings record that the plain imports and exports leave out, each changing what comes out.
    void ImportWithHostInputs(const Path& document, const std::string& name, const Imported& plain, bool first)
    {
        ImportFrom(Source::kGlobalBlock, document, name + ".pictures",
                   [](HostSettings& settings) { settings.exchangeFlags |= QZ_EXCHANGE_NO_OLE_OBJECTS; });
        // Without a link base of the host's own, the further one serves.
        ImportFrom(Source::kGlobalBlock, document, name + ".further", [](HostSettings& settings) {
            settings.documentLocation = kHostBases.documentLocation;
            settings.furtherLinkBase = kHostBases.furtherLinkBase;
        });

        const DeviceContext context(DeviceContext::kUsable);
        const DeviceContext unusable(DeviceContext::kUnusable);
        for (const LinkBases& bases : kLinkBases) {
            const std::string as = name + bases.suffix;
            // A window of its own for each document, whose answers the threads' windows must be asked for again.
            std::optional<BatchWindow> window;
            std::string measuring = as;
            if (options_.window)
                window.emplace(BatchWindow::Kind::kAnswering, [this, &measuring](const std::string& line) {
                    Log(line);
                    if (!measuring.empty())
                        windowLines_[measuring].push_back(line);
                });
            const Imported hosted = ImportFrom(Source::kGlobalBlock, document, as, [&](HostSettings& settings) {
                UseHostInputs(settings, bases, window ? window->Handle() : nullptr);
            });
            measuring.clear();
            CheckWindow(window);
            ExportToMemory(hosted, as, [&](HostSettings& settings) {
                settings.linkBase = bases.exportLinkBase;
                settings.deviceContext = (bases.usableContext ? context : unusable).Handle();
                settings.editorWindow = window ? window->Handle() : nullptr;
            });
            CheckWindow(window);
        }
        ExportToMemory(plain, name + ".unusable-dc",
                       [&](HostSettings& settings) { settings.deviceContext = unusable.Handle(); });

        // A new protection takes long to hash under Wine: it is tried over the first document, and over each that
        // brings a protection of its own, which the new one replaces.
        if (first || (plain.settings.protectionFlags & QZ_PROTECT_TEXT_IS_STRING) != 0)
            ExportWithPassword(plain, name + ".password");
        ExportToMemory(plain, name + ".no-password", [](HostSettings& settings) {
            settings.protectionText = kPassword;
            settings.protectionFlags = QZ_PROTECT_TEXT_IS_NO_PASSWORD;
        });

        if (options_.window)
            AnswerNothing(document, name, plain);
    }

    void CheckWindow(const std::optional<BatchWindow>& window)
    {
        if (!window)
            return;
        if (!window->Fault().empty())
            throw Failure{"the editor window was sent what the host interface does not say: " + window->Fault()};
        window->LogPlace();
    }

    /// A window that answers none of the messages measures nothing: all is as without a window.
    void AnswerNothing(const Path& document, const std::string& name, const Imported& plain)
    {
        const BatchWindow silent(BatchWindow::Kind::kSilent, [](const std::string&) {});
        const auto withSilentWindow = [&](HostSettings& settings) { settings.editorWindow = silent.Handle(); };
        const Imported imported =
            ImportFrom(Source::kGlobalBlock, document, name + " with a silent window", withSilentWindow, false);
        Log("import of " + name + " with a window that answers nothing: the stream of no window");
        if (!(*imported.stream == *plain.stream))
            throw Failure{"the import of " + name + " with a window that answers nothing gave another stream"};
        // An export's relationship ids are new each time: compare_batches compares this one with it by rank.
        ExportToMemory(plain, name + ".silent", withSilentWindow);
        // The filter measures nothing with it, and so neither widens it nor moves it.
        if (const std::string moved = silent.Moved(); !moved.empty())
            throw Failure{"after the calls of " + name + " with a window that answers nothing, " + moved};
    }

    /// A password makes a new protection with a salt of its own, so the package is checked by its password, and its
    /// protection is kept for stage_documents, which checks the salts and the hash. A new protection carries its
    /// password's legacy key, by which VerifyPassword opens it or refuses another at once, without a hash.
    void ExportWithPassword(const Imported& plain, const std::string& as)
    {
        const GlobalBlock package = ExportToMemory(plain, as, [](HostSettings& settings) {
            settings.protectionText = kPassword;
            settings.protectionFlags = 0;
        });
        const std::u16string protection = ProtectionOf(package, as);
        Save(as + ".made-protection", AsBytes(protection));
        Verify(kPassword, protection.c_str(), 1, "the password of the export");
        Verify(kWrongPassword, protection.c_str(), 0, "another password than that of " + as);
        Log("VerifyPassword: 0 for another password than that of " + as);
    }

    /// The protection string that the import of a package gives.
    std::u16string ProtectionOf(const GlobalBlock& package, const std::string& as) const
    {
        Imported back;
        std::uintptr_t versionAndResult = QZ_INTERFACE_VERSION;
        back.settings.packageLength = static_cast<std::uint32_t>(package.Bytes().size());
        const std::uint32_t result = CallImport("import of " + as, nullptr, QZ_NO_FILE, package.Bytes().data(),
                                                &versionAndResult, &back.settings);
        if (result != QZ_SUCCESS)
            throw Failure{"the import of " + as + " gave code " + std::to_string(result)};
        back.stream.emplace(reinterpret_cast<QZ_Memory>(versionAndResult));
        // The host frees every block that the import gave, the title and the information too.
        KeepBlocks(back, "");
        if (!back.settings.protectionText)
            throw Failure{as + " has no protection"};
        return back.settings.protectionText;
    }

    static std::span<const char> AsBytes(const std::u16string& text)
    {
        return {reinterpret_cast<const char*>(text.data()), (text.size() + 1) * sizeof(char16_t)};
    }

    void ExportToFile(const Imported& imported, const std::string& name)
    {
        const std::string as = name + ".file.docx";
        std::uint32_t result = 0;
        {
            const OpenFile file(folder_ / as, OpenFile::kWriting);
            result = CallExport("export of " + name + " to a file", imported.stream->Handle(), file.Handle(), nullptr,
                                &imported.settings, nullptr);
        }
        Expect("export of " + name + " to a file", result, QZ_SUCCESS);
    }

    /// The export to memory with the import's settings, adjusted; its package goes to `as`.docx.
    GlobalBlock ExportToMemory(const Imported& imported, const std::string& as, const Adjust& adjust = {})
    {
        HostSettings settings = imported.settings;
        if (adjust)
            adjust(settings);
        QZ_Memory handle = nullptr;
        std::uint32_t size = 0;
        const std::string call = "export of " + as + " to memory";
        const std::uint32_t result = CallExport(call, imported.stream->Handle(), QZ_NO_FILE, &handle, &settings, &size);
        Expect(call, result, QZ_SUCCESS);

        GlobalBlock package(handle);
        if (!handle || size != package.Bytes().size())
            throw Failure{"the export of " + as + " to memory gave " + std::to_string(size) + " bytes in a block of " +
                          std::to_string(package.Bytes().size())};
        Save(as + ".docx", package.Bytes());
        return package;
    }

    /// A host's record may end where its memory does: the filter reads none of it beyond its size.
    void ImportAtPageEnd(const Path& document)
    {
        const GuardedPages pages;
        auto* settings = new (pages.End(sizeof(HostSettings))) HostSettings(AskForEverything());
        const GlobalBlock package = Load(document);
        std::uintptr_t versionAndResult = QZ_INTERFACE_VERSION;
        const std::string name = document.stem().string();
        const std::string call =
            "import of " + name + " with a settings record that ends at a page that cannot be touched";
        Expect(call, CallImport(call, package.Handle(), QZ_NO_FILE, nullptr, &versionAndResult, settings), QZ_SUCCESS);
        const GlobalBlock stream(reinterpret_cast<QZ_Memory>(versionAndResult));
        for (const QZ_Memory handle :
             {settings->title, settings->documentInfo, settings->customProperties, settings->protectionString})
            const GlobalBlock owned(handle);
        if (!(stream == Load(folder_ / (name + ".global.stream"))))
            throw Failure{"the import with a settings record at a page's end gave another stream"};
    }

    void Verify(const std::u16string& attempt, const QZ_Char* string, std::uint32_t expected,
                const std::string& which) const
    {
        const std::uint32_t opens = Checked("VerifyPassword", [&] { return filter_.verify(attempt.c_str(), string); });
        if (opens != expected)
            throw Failure{"VerifyPassword answered " + std::to_string(opens) + " for " + which};
    }

    void MakeAndCheckProtection()
    {
        for (int time = 1; time <= 2; ++time) {
            const QZ_Memory handle = Checked("EncryptPassword", [&] { return filter_.encrypt(kPassword); });
            ExpectGiven(handle, "the protection string of EncryptPassword");
            const GlobalBlock protection(handle);
            if (!protection.Handle())
                throw Failure{"EncryptPassword gave no protection string"};
            // Its salt is new each time, so only its length can be compared.
            const std::u16string text = reinterpret_cast<const QZ_Char*>(protection.Bytes().data());
            Log("EncryptPassword: " + std::to_string(text.size()) + " characters");
            Save(kEncrypted + std::to_string(time) + ".made-protection", AsBytes(text));
            Verify(kPassword, text.c_str(), 1, "the right password");
        }
        Log("VerifyPassword: 1 for the password of each protection made");
    }

    /// Documents protected by a password that a writer of its own hashed, by each hash kind that a protection names.
    void OpenProtectedDocuments(const Path& folder)
    {
        std::vector<Path> documents;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            documents.push_back(entry.path());
        std::ranges::sort(documents);
        if (documents.empty())
            throw Failure{"no protected documents in " + folder.string()};
        for (const Path& document : documents) {
            const std::string name = document.stem().string();
            const std::u16string protection = ProtectionOf(Load(document), name);
            Verify(kPassword, protection.c_str(), 1, "the password of " + name);
            Verify(kWrongPassword, protection.c_str(), 0, "another password than that of " + name);
            Log(name + ": VerifyPassword 1 for its password, 0 for another");
        }
    }

    /// A protection as a host would have it whose document kept no legacy key: VerifyPassword then opens it by its
    /// hash alone, where with the key it only compares keys.
    static std::u16string WithoutLegacyKey(const std::u16string& protection)
    {
        constexpr std::u16string_view kBegin = u"__QZ_QEV_Begin__;";
        constexpr int kLegacyKeyField = 19; // and the legacy-hash flag after it, which needs a key
        std::size_t at = protection.find(kBegin);
        if (at == std::u16string::npos)
            throw Failure{"a protection string without its beginning"};
        at += kBegin.size();
        // Where field `field` begins, when `at` is where the one before it does.
        const auto next = [&](int field) {
            const std::size_t end = protection.find(u';', at);
            if (end == std::u16string::npos)
                throw Failure{"a protection string of " + std::to_string(field - 1) + " fields"};
            return end + 1;
        };
        for (int field = 2; field <= kLegacyKeyField; ++field)
            at = next(field);
        const std::size_t keyAt = at;
        at = next(kLegacyKeyField + 1);
        at = next(kLegacyKeyField + 2);
        return protection.substr(0, keyAt) + u";;" + protection.substr(at);
    }

    /// The protections that the other build made for kPassword, with EncryptPassword and in its exports: each build
    /// must open what the other makes, by its legacy key and by its hash. A hash chain takes long under Wine: one
    /// protection of EncryptPassword, and one of an export, are opened by their hash.
    void OpenOtherBuildsProtections(const Path& folder)
    {
        std::vector<Path> protections;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".made-protection")
                protections.push_back(entry.path());
        std::ranges::sort(protections);
        if (protections.empty())
            throw Failure{"no protections that the other build made in " + folder.string()};
        bool hashed[2]{}; // of an export, of EncryptPassword
        for (const Path& path : protections) {
            const GlobalBlock bytes = Load(path);
            std::u16string protection(bytes.Bytes().size() / sizeof(char16_t), u'\0');
            std::memcpy(protection.data(), bytes.Bytes().data(), protection.size() * sizeof(char16_t));
            const std::string name = path.filename().string();
            Verify(kPassword, protection.c_str(), 1, "the password of " + name + ", which the other build made");
            if (std::exchange(hashed[name.starts_with(kEncrypted)], true)) {
                Log(name + " of the other build: VerifyPassword 1 for its password");
                continue;
            }
            Verify(kPassword, WithoutLegacyKey(protection).c_str(), 1,
                   "the password of " + name + ", which the other build made, without its legacy key");
            Log(name + " of the other build: VerifyPassword 1 for its password, by its legacy key and by its hash");
        }
        if (!hashed[0] || !hashed[1])
            throw Failure{"the other build made no protection with EncryptPassword, or none in an export"};
    }

    /// What the filter must refuse, with the codes that the host interface gives.
    void Refuse(const Path& document)
    {
        const GlobalBlock package = Load(document);
        ExpectRefusedImport("import with version 1799", QZ_ERR_VERSION, QZ_INTERFACE_VERSION - 1, [&](auto* word) {
            return CallImport("an import with version 1799", package.Handle(), QZ_NO_FILE, nullptr, word, nullptr);
        });

        Save("empty", {});
        const OpenFile empty(folder_ / "empty", OpenFile::kReading);
        ExpectRefusedImport("import of an empty file", QZ_ERR_BAD_INPUT, QZ_INTERFACE_VERSION, [&](auto* word) {
            return CallImport("the import of an empty file", nullptr, empty.Handle(), nullptr, word, nullptr);
        });

        static constexpr char kText[] = "A text is no package.";
        HostSettings settings{.version = QZ_INTERFACE_VERSION};
        settings.packageLength = sizeof kText;
        ExpectRefusedImport("import of a text", QZ_ERR_BAD_INPUT, QZ_INTERFACE_VERSION, [&](auto* word) {
            return CallImport("the import of a text", nullptr, QZ_NO_FILE, kText, word, &settings);
        });

        const GlobalBlock old = Load(folder_ / (document.stem().string() + ".global.stream"));
        const std::uint16_t oldVersion = QZ_INTERFACE_VERSION - 1;
        std::memcpy(old.Bytes().data(), &oldVersion, sizeof oldVersion);
        QZ_Memory handle = nullptr;
        Expect(
            "export of a stream of version 1799",
            CallExport("the export of a stream of version 1799", old.Handle(), QZ_NO_FILE, &handle, nullptr, nullptr),
            QZ_ERR_VERSION);
        if (handle)
            throw Failure{"a failed export handed out a package"};
    }

    /// A failed import must leave 0 in the version word.
    template <class Import>
    void ExpectRefusedImport(const std::string& call, int code, std::uintptr_t version, Import&& import)
    {
        std::uintptr_t versionAndResult = version;
        Expect(call, import(&versionAndResult), code);
        if (versionAndResult != 0)
            throw Failure{call + " left " + std::to_string(versionAndResult) + " in the version word"};
    }

    /// Rounds of imports and exports of every document on several threads at once, each thread with an answering
    /// window, a device context and a password of its own, and the link bases of its turn. Each stream, and what the
    /// window was asked, must be those of a single thread; each package goes to threads/ for compare_batches. The
    /// threads' windows meet before they answer the query for a text's size, so that the filter goes on to measure on
    /// all of them at once.
    void RunOnThreads(const std::vector<Path>& documents)
    {
        std::filesystem::create_directories(folder_ / "threads");
        std::vector<std::string> failures(kThreads);
        std::vector<std::thread> threads;
        Rendezvous rendezvous(kThreads);
        for (int thread = 0; thread < kThreads; ++thread) {
            threads.emplace_back([&, thread] {
                struct Leave {
                    Rendezvous& rendezvous;
                    ~Leave() { rendezvous.Leave(); }
                } leave{rendezvous};
                try {
                    const OnThread thisThread(thread, options_.window, rendezvous);
                    // Each thread starts at another document, so that threads export different documents, and
                    // resolve different fonts, at the same moment.
                    for (int round = 0; round < kRounds; ++round)
                        for (std::size_t step = 0; step < documents.size(); ++step)
                            ConvertOnThread(documents[(step + thread) % documents.size()], thisThread, round,
                                            round == 0 && step == thread % documents.size());
                } catch (const Failure& failure) {
                    failures[thread] = failure.what;
                } catch (const std::exception& exception) {
                    failures[thread] = exception.what();
                }
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        for (const std::string& failure : failures)
            if (!failure.empty())
                throw Failure{failure};
        Log(std::to_string(kThreads) + " threads of " + std::to_string(kRounds) +
            " rounds, each with a window, a device context and a password of its own: every stream as on one thread");
    }

    /// What one thread has of its own: its windows are made at a place and with a size of its own.
    struct OnThread {
        OnThread(int thread, bool windows, Rendezvous& meeting)
            : number(thread), withWindows(windows), rendezvous(meeting), bases(kLinkBases[thread % kLinkBases.size()]),
              password(static_cast<char16_t>(u'A' + thread) + std::u16string(kPassword)),
              place{40 + 53 * thread, 30 + 31 * thread}, clientSize{700 + 37 * thread, 500 + 29 * thread}
        {
        }

        int number;
        bool withWindows;
        Rendezvous& rendezvous; ///< Where the threads' windows meet as they answer.
        const LinkBases& bases;
        std::u16string password; ///< kPassword after a capital letter of its own, as stage_documents knows it.
        BatchWindow::Place place;
        QZ_Size clientSize;
        DeviceContext context{bases.usableContext ? DeviceContext::kUsable : DeviceContext::kUnusable};
    };

    void ConvertOnThread(const Path& document, const OnThread& thread, int round, bool withPassword) const
    {
        const std::string name = document.stem().string();
        const std::string as = name + thread.bases.suffix;
        const std::string where = " of " + name + " on thread " + std::to_string(thread.number);
        std::vector<std::string> lines; // What the window logged.
        std::optional<BatchWindow> window;
        if (thread.withWindows)
            window.emplace(
                BatchWindow::Kind::kAnswering, [&lines](const std::string& line) { lines.push_back(line); },
                thread.place, thread.clientSize, &thread.rendezvous);
        const GlobalBlock package = Load(document);
        Imported imported;
        UseHostInputs(imported.settings, thread.bases, window ? window->Handle() : nullptr);
        std::uintptr_t versionAndResult = QZ_INTERFACE_VERSION;
        const std::uint32_t imports = CallImport("an import" + where, package.Handle(), QZ_NO_FILE, nullptr,
                                                 &versionAndResult, &imported.settings);
        if (imports != QZ_SUCCESS)
            throw Failure{"an import" + where + " gave code " + std::to_string(imports)};
        imported.stream.emplace(reinterpret_cast<QZ_Memory>(versionAndResult));
        KeepBlocks(imported, "");
        if (!(*imported.stream == Load(folder_ / (as + ".stream"))))
            throw Failure{"an import" + where + " gave another stream than on one thread"};
        CheckThreadWindow(window, lines, as, where);

        QZ_Memory handle = nullptr;
        HostSettings settings = imported.settings;
        settings.linkBase = thread.bases.exportLinkBase;
        settings.deviceContext = thread.context.Handle();
        // The exports go on at one moment too, so that the threads resolve the same fonts at once, each on its own
        // device context.
        thread.rendezvous.Meet();
        const std::uint32_t exports =
            CallExport("an export" + where, imported.stream->Handle(), QZ_NO_FILE, &handle, &settings, nullptr);
        const GlobalBlock exported(handle);
        if (exports != QZ_SUCCESS)
            throw Failure{"an export" + where + " gave code " + std::to_string(exports)};
        CheckThreadWindow(window, lines, "", where);
        const std::string file = as + "." + std::to_string(thread.number) + "." + std::to_string(round) + ".docx";
        std::error_code error;
        if (!WriteWholeFile(folder_ / "threads" / file, exported.Bytes(), error))
            throw Failure{"cannot write " + file + ": " + error.message()};

        // Each thread protects with a password of its own, which alone opens what it made: its first characters, which
        // the legacy key takes, are its own too. Hashes take long under Wine, so once for each thread is enough, and
        // each at another step of its round, so that they do not all wait for the system's hashing at once.
        if (!withPassword)
            return;
        settings.protectionText = thread.password.c_str();
        settings.protectionFlags = 0;
        handle = nullptr;
        hashing_.acquire();
        const struct Release {
            std::counting_semaphore<kHashingAtOnce>& hashing;
            ~Release() { hashing.release(); }
        } release{hashing_};
        const std::uint32_t protects = CallExport("an export with a password" + where, imported.stream->Handle(),
                                                  QZ_NO_FILE, &handle, &settings, nullptr);
        const GlobalBlock protectedPackage(handle);
        if (protects != QZ_SUCCESS)
            throw Failure{"an export with a password" + where + " gave code " + std::to_string(protects)};
        const std::u16string protection = ProtectionOf(protectedPackage, "the export with a password" + where);
        Verify(thread.password, protection.c_str(), 1, "the password of the export with a password" + where);
        const std::u16string another =
            static_cast<char16_t>(u'A' + (thread.number + 1) % kThreads) + std::u16string(kPassword);
        Verify(another, protection.c_str(), 0, "another thread's password for the export with a password" + where);
        // It opens by its legacy key, which takes no hash: stage_documents checks the hash that the thread made, and
        // its salt against those of the other threads.
        const std::string kept = as + "." + std::to_string(thread.number) + ".made-protection";
        if (!WriteWholeFile(folder_ / "threads" / kept, AsBytes(protection), error))
            throw Failure{"cannot write " + kept + ": " + error.message()};
    }

    /// The thread's window must have been asked what the single thread's was, and be where it was and as large.
    void CheckThreadWindow(const std::optional<BatchWindow>& window, const std::vector<std::string>& lines,
                           const std::string& as, const std::string& where) const
    {
        if (!window)
            return;
        if (!window->Fault().empty())
            throw Failure{"the editor window" + where +
                          " was sent what the host interface does not say: " + window->Fault()};
        if (const std::string moved = window->Moved(); !moved.empty())
            throw Failure{"after a call" + where + ", " + moved};
        if (as.empty())
            return;
        const auto found = windowLines_.find(as);
        const std::vector<std::string> none;
        const std::vector<std::string>& expected = found == windowLines_.end() ? none : found->second;
        if (lines != expected) {
            const auto [mine, single] = std::ranges::mismatch(lines, expected);
            throw Failure{"the editor window" + where + " was asked \"" +
                          (mine == lines.end() ? "nothing more" : *mine) + "\" where one thread's was asked \"" +
                          (single == expected.end() ? "nothing more" : *single) + "\""};
        }
    }

    static GlobalBlock Load(const Path& path)
    {
        std::error_code error;
        std::optional<GlobalBlock> block = ReadWholeFile(path, error);
        if (!block)
            throw Failure{"cannot read " + path.string() + ": " + error.message()};
        return std::move(*block);
    }

    const Filter& filter_;
    Path folder_;
    Options options_;
    std::ofstream log_;
    std::map<std::string, std::vector<std::string>> windowLines_; ///< What each hosted import asked the window.
    /// Wine's CryptoAPI takes one lock for each of its calls, and six threads' chains of hashes wait for one another
    /// far longer than they hash; two at once still share whatever the DLL would share between threads.
    static constexpr std::ptrdiff_t kHashingAtOnce = 2;
    mutable std::counting_semaphore<kHashingAtOnce> hashing_{kHashingAtOnce};
};

int Run(const Path& library, const Path& folder, Options options, const std::vector<Path>& documents)
{
    try {
        std::filesystem::create_directories(folder);
        const Library loaded(library);
        Batch(Filter(loaded), folder, options).Run(documents);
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
    Options options;
    int first = 3;
    for (; first < count; ++first) {
        const Path argument = arguments[first];
        const bool hasValue = first + 1 < count;
        if (argument == "--no-window") {
            options.window = false;
        } else if (argument == "--no-threads") {
            options.threads = false;
        } else if (argument == "--dpi" && hasValue) {
            options.dpi = std::atoi(Path(arguments[++first]).string().c_str());
        } else if (argument == "--code-page" && hasValue) {
            options.codePage = std::atoi(Path(arguments[++first]).string().c_str());
        } else if (argument == "--protected" && hasValue) {
            options.protectedDocuments = arguments[++first];
        } else if (argument == "--made-by-other" && hasValue) {
            options.otherBuild = arguments[++first];
        } else {
            break;
        }
    }
    if (first == count || options.dpi <= 0 || options.codePage <= 0) {
        std::fputs("usage: host_batch LIBRARY FOLDER [--no-window] [--no-threads] [--dpi N] [--code-page N] "
                   "[--protected FOLDER] [--made-by-other FOLDER] DOCUMENT...\n",
                   stderr);
        return kWrongUsage;
    }
#ifndef _WIN32
    // The Linux build has no screen and no code page of the system: it takes those that it is told, which only tests
    // tell it.
    setenv("QZ_TEST_SCREEN_DPI", std::to_string(options.dpi).c_str(), 1);
    setenv("QZ_TEST_ANSI_CODE_PAGE", std::to_string(options.codePage).c_str(), 1);
#endif
    return Run(arguments[1], arguments[2], options, std::vector<Path>(arguments + first, arguments + count));
}
