/*
 * Takes a picture record apart into either a link or embedded bytes with their image type.
 * ReadPictureBody decides by the lengths in the head; the result refers to the caller's data and
 * copies no picture bytes.
 */
#include "drawing/export/picture_body.h"

#include "core/byte_reader.h"
#include "core/stream/object_records.h"
#include "core/text/vocabulary.h"

namespace zk::exp {
namespace {

// Maps the record's extension to the one used in the package, so "jpeg" becomes "jpg" and "jxr"
// becomes "wdp". An embedded picture whose extension is not listed gets no type.
constexpr auto kImageTypes = MakeVocabularyNoCase<ImageType>({
    {u"bmp", {u"bmp", ContentType::kBmp}},
    {u"dds", {u"dds", ContentType::kDds}},
    {u"emf", {u"emf", ContentType::kEmf}},
    {u"gif", {u"gif", ContentType::kGif}},
    {u"jpeg", {u"jpg", ContentType::kJpeg}},
    {u"jpg", {u"jpg", ContentType::kJpeg}},
    {u"jxr", {u"wdp", ContentType::kMsPhoto}},
    {u"png", {u"png", ContentType::kPng}},
    {u"tif", {u"tif", ContentType::kTiff}},
    {u"tiff", {u"tif", ContentType::kTiff}},
    {u"wdp", {u"wdp", ContentType::kMsPhoto}},
    {u"wmf", kMetafileType},
});

std::u16string UpToTerminator(const std::u16string& text)
{
    // Without a terminator, `find` gives npos and the whole text stays.
    return text.substr(0, text.find(u'\0'));
}

std::optional<ImageType> LookupImageType(const PictureExtension& extension)
{
    return kImageTypes.Find(UpToTerminator({extension.begin(), extension.end()}));
}

/// Empty when the record has no such copy.
std::u16string ReadWideLink(ByteReader& in)
{
    if (in.Remaining() < sizeof(U16) + sizeof(LinkedPictureHead))
        return {};
    in.Skip(sizeof(U16));
    const auto head = in.Read<LinkedPictureHead>();
    // The wide copy is optional, so a mismatch is no error and the narrow link is used.
    if (head.version != LinkedPictureHead().version || head.nameLength > in.Remaining())
        return {};
    // The length is in bytes: 10 stands for 5 characters.
    return UpToTerminator(in.ReadText(head.nameLength / sizeof(char16_t)));
}

std::u16string ReadLink(ByteReader& in, std::uint16_t length)
{
    // Must be taken even if unused, because the wide copy lies behind it. As a fallback, each byte
    // becomes the character of the same value.
    const ByteSpan narrow = in.Take(length);
    std::u16string wide = ReadWideLink(in);
    return wide.empty() ? std::u16string(narrow.begin(), narrow.end()) : wide;
}

} // namespace

PictureBody ReadPictureBody(ByteSpan data)
{
    if (data.empty())
        return {};
    ByteReader in(data);
    const auto head = in.Read<PictureHead>();
    if (head.linkLength != 0)
        return {.link = ReadLink(in, head.linkLength)};
    // No room for picture bytes: `isEmbedded` stays false, which leads to a placeholder instead of
    // no content.
    if (head.bodyLength <= kEmbeddedPictureOffset)
        return {};

    // A new reader, because the offset counts from the start of the record, head included; it ends
    // at `bodyLength`, so trailing data stays out of the picture.
    ByteReader body = ByteReader(data).TakeReader(head.bodyLength);
    body.Seek(kEmbeddedPictureOffset + head.extraLength);
    return {.bytes = body.Rest(), .type = LookupImageType(head.extension), .isEmbedded = true};
}

} // namespace zk::exp
