/*
 * Feeds XML bytes to expat in chunks and passes its events to a StoreBuilder, whose finished store
 * becomes the document. The engine is reused: each parse resets expat, begins a new store, and
 * then alternates between feeding and checking for errors. Exceptions thrown while an event is
 * handled are kept as an error code, expat is stopped, and the code is raised again once XML_Parse
 * has returned. The same builder serves all texts of a parser, which lets one text take over the
 * namespace declarations of another.
 */
#include "package/xml/xml_parser.h"

#include "core/byte_writer.h"
#include "core/narrow.h"
#include "core/text/ascii.h"
#include "core/text/code_pages.h"
#include "core/text/numbers.h"
#include "package/xml/store_builder.h"
#include "platform/crypto.h"

#include <expat.h>

#include <algorithm>
#include <array>
#include <climits>
#include <numeric>

namespace zk {
namespace {

// The casts between XML_Char and char16_t in this file rely on this.
static_assert(sizeof(XML_Char) == sizeof(char16_t), "expat must be its UTF-16 build");

/// expat copies what it is given, so it is given a little at a time.
constexpr std::size_t kChunkSize = 64 * 1024;
// XML_Parse takes its length as an int, so a chunk has to stay within that range however far it
// grows.
constexpr std::size_t kMaxChunkSize = INT_MAX / 4;

const char16_t* ToText(const XML_Char* text)
{
    return reinterpret_cast<const char16_t*>(text);
}

/// Teaches expat the single-byte Windows code pages, in which some older programs write their parts.
bool DescribeEncoding(std::u16string_view name, XML_Encoding& encoding)
{
    constexpr std::u16string_view kPrefix = u"windows-";
    const auto codePage = StartsWithNoCase(name, kPrefix) ? ParseUnsigned(name.substr(kPrefix.size())) : std::nullopt;
    if (!codePage)
        return false;

    // Decodes the bytes 0 to 255 in one go, so that the unit at place n is the character for byte
    // n, which is the form of expat's map.
    std::array<std::uint8_t, std::extent_v<decltype(encoding.map)>> bytes{};
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
    const auto units = CodePageToText(bytes, *codePage);
    // A code page that does not give exactly one UTF-16 unit per byte cannot be put in the map.
    if (!units || units->size() != bytes.size())
        return false;
    std::ranges::copy(*units, encoding.map);
    return true;
}

/// expat salts its hashes against crafted names; drawing the salt anew for every text costs a system call, which
/// the many short stored texts of an export would pay each time. Zero lets expat draw its own.
unsigned long DrawHashSalt()
{
    std::array<std::uint8_t, sizeof(unsigned long)> bytes{};
    if (!platform::GenRandomBytes(bytes))
        return 0;
    // The bytes 0x12 and 0x34 in a row make 0x1234; as many bytes are drawn as the type holds, so
    // the shifts lose none.
    unsigned long salt = 0;
    for (const std::uint8_t byte : bytes)
        salt = salt << CHAR_BIT | byte;
    return salt;
}

} // namespace

/// Drives expat, and keeps exceptions from passing through it.
class XmlParser::Engine {
public:
    explicit Engine(Budget* budget) : builder_(budget)
    {
        if (!expat_)
            ThrowBadAlloc();
    }

    /// A null `encoding` leaves it to the text.
    XmlDocument Parse(ByteSpan bytes, const char16_t* encoding, std::size_t characters, const XmlStore* outer = nullptr)
    {
        // The store keeps its offsets and indexes in 32 bits.
        Require(std::in_range<std::uint32_t>(bytes.size()), ErrBadDocument);
        Reset(encoding);
        builder_.Begin(characters);
        if (outer)
            builder_.RepeatDeclarations(*outer);

        // expat scans an unfinished token anew with every chunk; growing the chunks meanwhile keeps that linear.
        std::size_t chunkSize = kChunkSize;
        // The body runs once even for empty input, so that expat gets its final call and reports
        // the missing root.
        do {
            const ByteSpan chunk = bytes.first(std::min(chunkSize, bytes.size()));
            bytes = bytes.subspan(chunk.size());
            progressed_ = false;
            Feed(chunk, bytes.empty());
            // A chunk without any event suggests a token that is still unfinished. For one of 1
            // MiB from the start of a chunk, chunks of 64, 128, 256, 512 and 1024 KiB scan about
            // 2.6 MiB in total; a fixed 64 KiB would scan 8.5 MiB. The first event brings the size
            // back down.
            chunkSize = progressed_ ? kChunkSize : std::min(2 * chunkSize, kMaxChunkSize);
        } while (!bytes.empty());
        return XmlDocument(builder_.Finish());
    }

    XmlBeginning ParseBeginning(ByteSpan bytes)
    {
        try {
            return {Parse(bytes, nullptr, bytes.size()), true};
        } catch (...) {
            // Errors other than ill-formed content, such as a lack of memory, are passed on, and
            // so is a fault ahead of the root. A fault behind the root's end tag also arrives
            // here: the root is then complete, but `isWhole` is still false.
            if (CurrentErrorCode() != ErrBadDocument || !builder_.CloseOpenElements())
                throw;
            return {XmlDocument(builder_.Finish()), false};
        }
    }

private:
    // Makes expat ready for another text. The reset drops the handlers, the salt and the encoding,
    // so they are set again here, before the first XML_Parse, after which expat no longer accepts
    // a salt or an encoding.
    void Reset(const char16_t* encoding)
    {
        XML_Parser expat = expat_.get();
        XML_ParserReset(expat, nullptr);
        if (salt_ != 0)
            XML_SetHashSalt(expat, salt_);
        if (XML_SetEncoding(expat, reinterpret_cast<const XML_Char*>(encoding)) != XML_STATUS_OK)
            ThrowBadAlloc();
        XML_SetUserData(expat, this);
        XML_SetElementHandler(expat, OnStart, OnEnd);
        XML_SetCharacterDataHandler(expat, OnText);
        XML_SetStartDoctypeDeclHandler(expat, OnDoctype);
        // This handler gets its own user pointer; the one from XML_SetUserData does not reach it.
        XML_SetUnknownEncodingHandler(expat, OnUnknownEncoding, this);
        // Guarded ignores events while an error is set, so one left by the previous text would
        // leave this one empty.
        error_ = Success;
    }

    void Feed(ByteSpan chunk, bool last)
    {
        const auto* data = reinterpret_cast<const char*>(chunk.data());
        const XML_Status status = XML_Parse(expat_.get(), data, static_cast<int>(chunk.size()), last);
        // Comes before the check of the status: a parser stopped by Guarded also reports failure,
        // and the real cause would turn into ErrBadDocument.
        Require(error_ == Success, error_);
        if (status != XML_STATUS_OK)
            ThrowError(XML_GetErrorCode(expat_.get()) == XML_ERROR_NO_MEMORY ? ErrOutOfMemory : ErrBadDocument);
    }

    // Runs one step for an event. expat is C code that an exception must not unwind through, so a
    // failure is noted in `error_` for Feed to raise.
    template <class Step>
    static void Guarded(void* user, Step step) noexcept
    {
        Engine& engine = *static_cast<Engine*>(user);
        if (engine.error_ != Success) // A stopped parser may still deliver an event.
            return;
        try {
            engine.progressed_ = true;
            step(engine.builder_);
        } catch (...) {
            engine.error_ = CurrentErrorCode();
            // XML_FALSE makes the stop final; the parser cannot be resumed, only reset.
            XML_StopParser(engine.expat_.get(), XML_FALSE);
        }
    }

    static void XMLCALL OnStart(void* user, const XML_Char* name, const XML_Char** attributes)
    {
        Guarded(user, [=](StoreBuilder& builder) {
            builder.StartElement(ToText(name), reinterpret_cast<const char16_t* const*>(attributes));
        });
    }

    static void XMLCALL OnEnd(void* user, const XML_Char*)
    {
        Guarded(user, [](StoreBuilder& builder) { builder.EndElement(); });
    }

    static void XMLCALL OnText(void* user, const XML_Char* text, int length)
    {
        Guarded(user, [=](StoreBuilder& builder) {
            builder.AddText({ToText(text), static_cast<std::size_t>(length)});
        });
    }

    static void XMLCALL OnDoctype(void* user, const XML_Char*, const XML_Char*, const XML_Char*, int)
    {
        // Refuses the declaration as soon as it starts, before expat reads any entity definitions
        // inside it.
        Guarded(user, [](StoreBuilder&) { ThrowError(ErrBadDocument); });
    }

    static int XMLCALL OnUnknownEncoding(void* user, const XML_Char* name, XML_Encoding* encoding)
    {
        bool known = false;
        Guarded(user, [&](StoreBuilder&) { known = DescribeEncoding(ToText(name), *encoding); });
        // An error here makes XML_Parse fail, so an encoding that is not known ends as
        // ErrBadDocument.
        return known ? XML_STATUS_OK : XML_STATUS_ERROR;
    }

    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> expat_{XML_ParserCreate(nullptr), XML_ParserFree};
    StoreBuilder builder_;
    // Drawn once for each engine and used for all its texts.
    unsigned long salt_ = DrawHashSalt();
    ErrorCode error_ = Success;
    bool progressed_ = false;
};

XmlParser::XmlParser(Budget* budget) : engine_(std::make_unique<Engine>(budget)) {}

XmlParser::~XmlParser() = default;

XmlDocument XmlParser::Parse(ByteSpan bytes)
{
    return engine_->Parse(bytes, nullptr, bytes.size());
}

XmlBeginning XmlParser::ParseBeginning(ByteSpan bytes)
{
    return engine_->ParseBeginning(bytes);
}

XmlDocument XmlParser::Parse(std::u16string_view text)
{
    // The encoding given here takes precedence over the one in the text's own declaration, which
    // need not match text that is already in memory.
    return engine_->Parse(BytesOfArray(text), u"UTF-16LE", text.size());
}

XmlDocument XmlParser::ParseWithin(const XmlDocument& outer, std::u16string_view text)
{
    // Hands over the whole store, so even if `outer` is a subtree, the declarations of the full
    // document count.
    return engine_->Parse(BytesOfArray(text), u"UTF-16LE", text.size(), &outer.Root().Store());
}

} // namespace zk
