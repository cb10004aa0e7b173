// host_batch LIBRARY FOLDER [--no-window] [--no-threads] DOCUMENT...: loads the filter as a host does, makes a fixed
// batch of calls with the documents, and writes into FOLDER every stream, package and block that they give, with
// calls.txt, a line for each call and for each message that the editor window takes. Built for Linux and for 32-bit
// Windows, it makes the same calls in the same order on both, since the filter numbers relationships with one counter
// for the whole process; so what the two write can be compared byte for byte. Each input of the settings record is
// given a value of its own that changes what comes out. Then rounds of the batch run on several threads at once; their
// packages go to FOLDER/threads, to be compared with those of the single thread with their relationship ids by rank.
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
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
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

// The inputs of the settings record, each its own, in forms that a host gives.
constexpr char16_t kDocumentLocation[] = u"E:\\Lighthouse\\Logs\\";
constexpr char16_t kLinkBase[] = u"C:\\Harbour\\Keeper\\";
constexpr char16_t kFurtherLinkBase[] = u"file:///D:/Ferry/Timetables/index.docx";
constexpr char16_t kExportLinkBase[] = u"\\\\harbour\\charts\\";
// PAGE is not kept by default, DATE is: both change.
constexpr char16_t kFieldKeywords[] = u"PAGE\0 AUTHOR\0";
constexpr char16_t kPassword[] = u"Ærøskøbing";

constexpr int kThreads = 6;
constexpr int kRounds = 2;

/// What the batch leaves out where it cannot be run.
struct Options {
    bool window = true;
    bool threads = true;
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
        AskForFilterInfo();
        for (const Path& document : documents) {
            const std::string name = document.stem().string();
            ImportPlainly(Source::kFile, document, name);
            ImportPlainly(Source::kPointer, document, name);
            const Imported imported = ImportPlainly(Source::kGlobalBlock, document, name);
            ExportToFile(imported, name);
            ExportToMemory(imported, name + ".memory");
            ImportWithHostInputs(document, name, imported);
        }
        ImportAtPageEnd(documents.front());
        MakeAndCheckProtection();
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
        const std::uint32_t result = Checked("QZ_Import", [&] {
            return filter_.import(block, file ? file->Handle() : QZ_NO_FILE, bytes, &versionAndResult, &settings,
                                  nullptr);
        });
        if (save)
            Expect("import of " + as + " from " + kSources[static_cast<int>(source)], result, QZ_SUCCESS);
        else if (result != QZ_SUCCESS)
            throw Failure{"the import of " + as + " gave code " + std::to_string(result)};

        imported.stream.emplace(reinterpret_cast<QZ_Memory>(versionAndResult));
        if (save) {
            Save(as + ".stream", imported.stream->Bytes());
            LogPage(as, settings);
        }
        Keep(imported, settings.title, save ? as + ".title" : "");
        Keep(imported, settings.documentInfo, save ? as + ".info" : "");
        Keep(imported, settings.customProperties, save ? as + ".properties" : "");
        // The import gives the protection string as a handle; the export takes a pointer to its text.
        if (const void* protection = Keep(imported, settings.protectionString, save ? as + ".protection" : "")) {
            settings.protectionText = static_cast<const QZ_Char*>(protection);
            settings.protectionFlags |= QZ_PROTECT_TEXT_IS_STRING;
        }
        return imported;
    }

    Imported ImportPlainly(Source source, const Path& document, const std::string& name)
    {
        static constexpr const char* kSuffixes[] = {".global", ".file", ".pointer"};
        return ImportFrom(source, document, name + kSuffixes[static_cast<int>(source)]);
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
        if (!name.empty())
            Save(name, block.Bytes());
        return block.Bytes().data();
    }

    /// Every input of the settings record that the plain imports and exports leave out, each changing what comes out.
    void ImportWithHostInputs(const Path& document, const std::string& name, const Imported& plain)
    {
        ImportFrom(Source::kGlobalBlock, document, name + ".pictures",
                   [](HostSettings& settings) { settings.exchangeFlags |= QZ_EXCHANGE_NO_OLE_OBJECTS; });
        // Without a link base of the host's own, the further one serves.
        ImportFrom(Source::kGlobalBlock, document, name + ".further", [](HostSettings& settings) {
            settings.documentLocation = kDocumentLocation;
            settings.furtherLinkBase = kFurtherLinkBase;
        });

        std::optional<BatchWindow> window;
        if (options_.window)
            window.emplace(BatchWindow::Kind::kAnswering, [this](const std::string& line) { Log(line); });
        const Imported hosted =
            ImportFrom(Source::kGlobalBlock, document, name + ".hosted", [&](HostSettings& settings) {
                settings.documentLocation = kDocumentLocation;
                settings.linkBase = kLinkBase;
                settings.furtherLinkBase = kFurtherLinkBase;
                settings.fieldKeywords = kFieldKeywords;
                settings.editorWindow = window ? window->Handle() : nullptr;
            });
        CheckWindow(window);

        const DeviceContext context(DeviceContext::kUsable);
        ExportToMemory(hosted, name + ".hosted", [&](HostSettings& settings) {
            settings.linkBase = kExportLinkBase;
            settings.deviceContext = context.Handle();
            settings.editorWindow = window ? window->Handle() : nullptr;
        });
        CheckWindow(window);
        const DeviceContext unusable(DeviceContext::kUnusable);
        ExportToMemory(plain, name + ".unusable-dc",
                       [&](HostSettings& settings) { settings.deviceContext = unusable.Handle(); });

        ExportWithPassword(plain, name);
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
        window->LogSize();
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
    }

    /// A password makes a new protection with a salt of its own, so the package is checked by its own password.
    void ExportWithPassword(const Imported& plain, const std::string& name)
    {
        const GlobalBlock package = ExportToMemory(plain, name + ".password", [](HostSettings& settings) {
            settings.protectionText = kPassword;
            settings.protectionFlags = 0;
        });
        Imported back;
        std::uintptr_t versionAndResult = QZ_INTERFACE_VERSION;
        back.settings.packageLength = static_cast<std::uint32_t>(package.Bytes().size());
        Expect("import of " + name + ".password.docx",
               Checked("QZ_Import",
                       [&] {
                           return filter_.import(nullptr, QZ_NO_FILE, package.Bytes().data(), &versionAndResult,
                                                 &back.settings, nullptr);
                       }),
               QZ_SUCCESS);
        back.stream.emplace(reinterpret_cast<QZ_Memory>(versionAndResult));
        const void* string = Keep(back, back.settings.protectionString, "");
        if (!string)
            throw Failure{"the export of " + name + " with a password gave no protection"};
        Verify(kPassword, static_cast<const QZ_Char*>(string), 1, "the password of the export");
        Verify(u"Aerøskøbing", static_cast<const QZ_Char*>(string), 0, "another password");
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

    /// The export to memory with the import's settings, adjusted; its package goes to `as`.docx.
    GlobalBlock ExportToMemory(const Imported& imported, const std::string& as, const Adjust& adjust = {})
    {
        HostSettings settings = imported.settings;
        if (adjust)
            adjust(settings);
        QZ_Memory handle = nullptr;
        std::uint32_t size = 0;
        const std::uint32_t result = Checked("QZ_Export", [&] {
            return filter_.export_(imported.stream->Handle(), QZ_NO_FILE, &handle, &settings, &size);
        });
        Expect("export of " + as + " to memory", result, QZ_SUCCESS);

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
        Expect("import of " + name + " with a settings record that ends at a page that cannot be touched",
               Checked("QZ_Import",
                       [&] {
                           return filter_.import(package.Handle(), QZ_NO_FILE, nullptr, &versionAndResult, settings,
                                                 nullptr);
                       }),
               QZ_SUCCESS);
        const GlobalBlock stream(reinterpret_cast<QZ_Memory>(versionAndResult));
        for (const QZ_Memory handle :
             {settings->title, settings->documentInfo, settings->customProperties, settings->protectionString})
            const GlobalBlock owned(handle);
        if (!(stream == Load(folder_ / (name + ".global.stream"))))
            throw Failure{"the import with a settings record at a page's end gave another stream"};
    }

    void Verify(const std::u16string& attempt, const QZ_Char* string, std::uint32_t expected, const char* which)
    {
        const std::uint32_t opens = Checked("VerifyPassword", [&] { return filter_.verify(attempt.c_str(), string); });
        Log(std::string("VerifyPassword with ") + which + ": " + std::to_string(opens));
        if (opens != expected)
            throw Failure{std::string("VerifyPassword answered ") + std::to_string(opens) + " for " + which};
    }

    void MakeAndCheckProtection()
    {
        const GlobalBlock protection(Checked("EncryptPassword", [&] { return filter_.encrypt(kPassword); }));
        if (!protection.Handle())
            throw Failure{"EncryptPassword gave no protection string"};
        // Its salt is new each time, so only its length can be compared.
        const auto* text = reinterpret_cast<const QZ_Char*>(protection.Bytes().data());
        Log("EncryptPassword: " + std::to_string(std::u16string_view(text).size()) + " characters");
        Verify(kPassword, text, 1, "the right password");
        Verify(u"Aerøskøbing", text, 0, "the wrong password");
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

    /// Rounds of imports and exports of every document on several threads at once. Each stream must be the one of a
    /// single thread; each package goes to threads/ for compare_batches.
    void RunOnThreads(const std::vector<Path>& documents)
    {
        std::vector<GlobalBlock> expected;
        for (const Path& document : documents)
            expected.push_back(Load(folder_ / (document.stem().string() + ".global.stream")));
        std::filesystem::create_directories(folder_ / "threads");

        std::vector<std::string> failures(kThreads);
        std::vector<std::thread> threads;
        for (int thread = 0; thread < kThreads; ++thread) {
            threads.emplace_back([&, thread] {
                try {
                    for (int round = 0; round < kRounds; ++round)
                        for (std::size_t at = 0; at < documents.size(); ++at)
                            ConvertOnThread(documents[at], expected[at], thread, round);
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
            " rounds: every stream as on one thread");
    }

    void ConvertOnThread(const Path& document, const GlobalBlock& expected, int thread, int round) const
    {
        const std::string name = document.stem().string();
        const GlobalBlock package = Load(document);
        Imported imported;
        std::uintptr_t versionAndResult = QZ_INTERFACE_VERSION;
        const std::uint32_t imports = Checked("QZ_Import", [&] {
            return filter_.import(package.Handle(), QZ_NO_FILE, nullptr, &versionAndResult, &imported.settings,
                                  nullptr);
        });
        if (imports != QZ_SUCCESS)
            throw Failure{"an import of " + name + " on a thread gave code " + std::to_string(imports)};
        imported.stream.emplace(reinterpret_cast<QZ_Memory>(versionAndResult));
        for (const QZ_Memory handle : {imported.settings.title, imported.settings.documentInfo,
                                       imported.settings.customProperties, imported.settings.protectionString})
            if (handle)
                imported.blocks.emplace_back(handle);
        if (imported.settings.protectionString) {
            imported.settings.protectionText = reinterpret_cast<const QZ_Char*>(imported.blocks.back().Bytes().data());
            imported.settings.protectionFlags |= QZ_PROTECT_TEXT_IS_STRING;
        }
        if (!(*imported.stream == expected))
            throw Failure{"an import of " + name + " on a thread gave another stream than on one thread"};

        QZ_Memory handle = nullptr;
        const std::uint32_t exports = Checked("QZ_Export", [&] {
            return filter_.export_(imported.stream->Handle(), QZ_NO_FILE, &handle, &imported.settings, nullptr);
        });
        const GlobalBlock exported(handle);
        if (exports != QZ_SUCCESS)
            throw Failure{"an export of " + name + " on a thread gave code " + std::to_string(exports)};
        const std::string as = name + "." + std::to_string(thread) + "." + std::to_string(round) + ".docx";
        std::error_code error;
        if (!WriteWholeFile(folder_ / "threads" / as, exported.Bytes(), error))
            throw Failure{"cannot write " + as + ": " + error.message()};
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
        if (argument == "--no-window")
            options.window = false;
        else if (argument == "--no-threads")
            options.threads = false;
        else
            break;
    }
    if (first == count) {
        std::fputs("usage: host_batch LIBRARY FOLDER [--no-window] [--no-threads] DOCUMENT...\n", stderr);
        return kWrongUsage;
    }
    return Run(arguments[1], arguments[2], options, std::vector<Path>(arguments + first, arguments + count));
}
