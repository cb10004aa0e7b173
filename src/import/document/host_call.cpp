/*
 * Stands between the host's call and the import: it checks the arguments, turns the host's record
 * into options, fetches the package bytes and finally hands the results back. One word serves as
 * both input and output, so the constructor reads the version from it and then clears it, and
 * HandBack puts the stream's handle there last. Blocks made for the host are held by GlobalMem
 * until HandOver gives them away. The package bytes belong to this object, so it must outlive the
 * span that ReadPackage returns.
 */
#include "import/document/host_call.h"

#include "core/file_io.h"
#include "core/narrow.h"
#include "core/protection/host_rights.h"
#include "core/protection/protection_string.h"
#include "core/stream/doc_data.h"
#include "core/wipe.h"
#include "import/document/document_properties.h"
#include "platform/editor_window.h"
#include "platform/files.h"
#include "platform/memory_probe.h"
#include "platform/screen.h"

namespace zk {
namespace {

/// Texts with their terminators, up to an empty one.
std::vector<std::u16string> ReadKeywordList(const char16_t* list)
{
    std::vector<std::u16string> keywords;
    // For "ab", "c" and an empty text, the pointer moves by 3, then by 2, and then the length 0
    // ends the loop. A length that cannot be determined ends it as well.
    while (const std::size_t length = platform::SafeWcsLen(list).value_or(0)) {
        keywords.emplace_back(list, length);
        list += length + 1;
    }
    return keywords;
}

/// What the user may do with the document; nothing when it is not protected in any way.
std::optional<std::uint32_t> HostProtectionFlags(const DocumentProtection& protection)
{
    if (!protection.settings)
        return std::nullopt;
    // With protection switched off, the host's flags are passed on as they are and the document's
    // settings do not narrow them.
    if (protection.switchedOff)
        return protection.hostFlags;
    return HostRightsUnder(protection.hostFlags | QZ_PROTECT_TEXT_IS_STRING, *protection.settings);
}

GlobalMem ProtectionStringOf(const DocumentProtection& protection)
{
    // The settings must be present. The caller makes sure of that by asking for the string only
    // when HostProtectionFlags gave a value.
    ProtectionSettings settings = *protection.settings;
    if (protection.switchedOff)
        settings.editKind = EditKind::kNone;
    std::u16string text = WriteProtectionString(settings);
    GlobalMem block = StringToGlobal(text);
    // The block has its own copy by now, so the local text is wiped before its memory is released.
    WipeString(text);
    return block;
}

void WriteBackPageSetup(HostSettings& settings, const PageRecord& page)
{
    // Sizes beyond the range of the host's field are limited instead of wrapping.
    settings.pageWidth = Saturate<std::uint32_t>(page.pageWidth.Get());
    settings.pageHeight = Saturate<std::uint32_t>(page.pageHeight.Get());
    settings.leftMargin = page.margins.left;
    settings.topMargin = page.margins.top;
    settings.rightMargin = page.margins.right;
    settings.bottomMargin = page.margins.bottom;
    settings.pageColor = page.pageColor;
    settings.clearedByImport = 0;
}

/// Makes every block before it stores the first, so that running out of memory leaves the record as it was.
void WriteBackDocumentInfo(HostSettings& settings, const DocumentProperties& properties)
{
    using enum ExchangeFlag;
    const auto wanted = ExchangeFlags::FromWord(settings.exchangeFlags);
    // Stays empty both when the host did not ask for protection and when the document has none; no
    // string is made in either case.
    const auto protectionFlags = wanted.Has(kProtection) ? HostProtectionFlags(properties.protection) : std::nullopt;

    GlobalMem title = wanted.Has(kTitle) && !properties.title.empty() ? StringToGlobal(properties.title) : GlobalMem();
    GlobalMem info = wanted.Has(kDocumentInfo) ? GlobalMem::FromBytes(properties.info.Serialize()) : GlobalMem();
    GlobalMem custom = GlobalMem::FromBytes(SerializeCustomProperties(properties.custom));
    GlobalMem protection = protectionFlags ? ProtectionStringOf(properties.protection) : GlobalMem();

    // From here on blocks only change owner: HandOver leaves them to the host. A title that was
    // asked for but is empty is stored as an empty handle, so the host does not keep an old one.
    if (wanted.Has(kTitle))
        settings.title = title.HandOver();
    if (wanted.Has(kDocumentInfo))
        settings.documentInfo = info.HandOver();
    if (wanted.Has(kCustomProperties))
        settings.customProperties = custom.HandOver();
    if (wanted.Has(kProtection))
        settings.protectionString = protection.HandOver();
    // For an unprotected document the flags keep the host's value, even though the string above
    // was replaced.
    if (protectionFlags)
        settings.protectionFlags = *protectionFlags;
}

} // namespace

HostCall::HostCall(const ImportArguments& arguments) : arguments_(arguments)
{
    // The word is read and written below, so it must be writable before anything else happens.
    Require(!platform::IsBadWriteRange(arguments.versionAndResult, sizeof(std::uintptr_t)), ErrInternal);
    // Only the low 16 bits hold the version: 0x30007 gives 7. The word is cleared right after, so
    // an import that fails later leaves 0 as its result.
    version_ = static_cast<std::uint16_t>(*arguments.versionAndResult);
    *arguments.versionAndResult = 0;

    // When there is a settings record, its version replaces the one from the word.
    if (arguments.settings) {
        Require(!platform::IsBadWriteRange(arguments.settings, sizeof(HostSettings)), ErrInternal);
        version_ = arguments.settings->version;
    }
}

ImportOptions HostCall::ReadHostSettings() const
{
    // Comes before the record's other fields are read, because a host with an older interface is
    // refused.
    Require(version_ >= QZ_INTERFACE_VERSION, ErrVersion);

    ImportOptions options;
    // The options carry the version of this interface, not the possibly higher one that the host
    // gave.
    options.interfaceVersion = QZ_INTERFACE_VERSION;
    const platform::ScreenDpi dpi = platform::GetScreenDpi();
    options.dpiX = dpi.x;
    options.dpiY = dpi.y;

    const HostSettings* settings = arguments_.settings;
    // Without a record, the options hold just the version and the screen resolution on top of
    // their defaults.
    if (!settings)
        return options;
    options.exchange = ExchangeFlags::FromWord(settings->exchangeFlags);
    // A handle that does not lead to an editor window is left out, and the import goes on without
    // it.
    if (platform::EditorWindow::FromHandle(settings->editorWindow))
        options.editorWindow = settings->editorWindow;
    options.documentLocation = platform::ReadHostText(settings->documentLocation);
    options.linkBase = platform::ReadHostText(settings->linkBase);
    options.furtherLinkBase = platform::ReadHostText(settings->furtherLinkBase);
    // The keywords matter only if fields are to be kept, so the list is not touched otherwise.
    if (options.exchange.Has(ExchangeFlag::kKeepFields) && settings->fieldKeywords)
        options.fieldKeywords = ReadKeywordList(settings->fieldKeywords);
    return options;
}

ByteSpan HostCall::ReadPackage()
{
    // The sources are tried in a fixed order: memory handle, file, plain bytes. The handle's block
    // is used in place and stays locked through the member; the other two fill packageCopy_.
    if (arguments_.package) {
        packageHandle_ = GlobalMem::FromHandle(arguments_.package);
        return packageHandle_.Lock();
    }
    if (arguments_.file != QZ_NO_FILE)
        ReadPackageFile();
    else if (arguments_.bytes)
        CopyPackageBytes();
    else
        ThrowError(ErrRead);
    return packageCopy_;
}

void HostCall::ReadPackageFile()
{
    // A size that cannot be determined counts as 0 and is refused like an empty file.
    const std::uint64_t size = platform::FileSize(arguments_.file).value_or(0);
    Require(size != 0, ErrBadInput);
    const auto position = platform::FilePosition(arguments_.file);
    // The package begins at the file's current position, not at its start: with a size of 1000 and
    // a position of 200, 800 bytes are read. The test keeps the subtraction from going below zero.
    Require(position && *position <= size, ErrRead);

    // The archives that are served have 32-bit offsets.
    packageCopy_.resize(Narrow<std::uint32_t>(size - *position, ErrOutOfMemory));
    ReadFileExact(arguments_.file, packageCopy_, ErrRead);
}

void HostCall::CopyPackageBytes()
{
    // The stated length counts only if that many bytes can be read. If it is missing, 0 or too
    // large, the size of the readable memory is used instead.
    std::size_t size = arguments_.settings ? arguments_.settings->packageLength : 0;
    if (size == 0 || platform::IsBadReadRange(arguments_.bytes, size))
        size = platform::ReadableSize(arguments_.bytes);
    const auto* bytes = static_cast<const std::uint8_t*>(arguments_.bytes);
    packageCopy_.assign(bytes, bytes + size);
}

void HostCall::HandBack(GlobalMem stream, const PageRecord& page, const DocumentProperties& properties) const
{
    // The document information comes first because making its blocks can fail, and then neither
    // the page setup nor the result has been written.
    if (arguments_.settings) {
        WriteBackDocumentInfo(*arguments_.settings, properties);
        WriteBackPageSetup(*arguments_.settings, page);
    }
    *arguments_.versionAndResult = reinterpret_cast<std::uintptr_t>(stream.HandOver());
}

} // namespace zk
