/*
 * Turns media type texts into ContentType values and back through one sorted table, in which a
 * type's number is its position. The declared lookup tries the exact one first and then a short
 * list of misspellings. Neither lookup folds aliases, so a caller that wants one value per image
 * format passes the result on to CanonicalImageContentType. The functions share only constant
 * tables and may be called in any order.
 */
#include "package/opc/content_type.h"

#include "core/narrow.h"

#include <algorithm>
#include <utility>

namespace zk {
namespace {

// Entry n is the text of the enumerator with value n, so a new type goes into this table and into
// ContentType at the same place. The order is by code unit: "image/.png" precedes "image/bmp", and
// "image/vnd-ms.dds" precedes "image/vnd.ms-photo" because '-' is less than '.'.
constexpr std::u16string_view kContentTypeTable[] = {
    u"application/html",
    u"application/rtf",
    u"application/txt",
    u"application/vnd.ms-office.activeX",
    u"application/vnd.ms-office.activeX+xml",
    u"application/vnd.ms-word.template.macroEnabledTemplate.main+xml",
    u"application/vnd.ms-word.vbaData+xml",
    u"application/vnd.openxmlformats-officedocument.custom-properties+xml",
    u"application/vnd.openxmlformats-officedocument.customXmlProperties+xml",
    u"application/vnd.openxmlformats-officedocument.drawingml.chart+xml",
    u"application/vnd.openxmlformats-officedocument.drawingml.diagramColors+xml",
    u"application/vnd.openxmlformats-officedocument.drawingml.diagramData+xml",
    u"application/vnd.openxmlformats-officedocument.drawingml.diagramLayout+xml",
    u"application/vnd.openxmlformats-officedocument.drawingml.diagramStyle+xml",
    u"application/vnd.openxmlformats-officedocument.extended-properties+xml",
    u"application/vnd.openxmlformats-officedocument.oleObject",
    u"application/vnd.openxmlformats-officedocument.package",
    u"application/vnd.openxmlformats-officedocument.theme+xml",
    u"application/vnd.openxmlformats-officedocument.wordprocessingml.comments+xml",
    u"application/vnd.openxmlformats-officedocument.wordprocessingml.document.glossary+xml",
    u"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml",
    u"application/vnd.openxmlformats-officedocument.wordprocessingml.endnotes+xml",
    u"application/vnd.openxmlformats-officedocument.wordprocessingml.fontTable+xml",
    u"application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml",
    u"application/vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml",
    u"application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml",
    u"application/vnd.openxmlformats-officedocument.wordprocessingml.mailMergeRecipientData+xml",
    u"application/vnd.openxmlformats-officedocument.wordprocessingml.main+xml",
    u"application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml",
    u"application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml",
    u"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml",
    u"application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml",
    u"application/vnd.openxmlformats-officedocument.wordprocessingml.webSettings+xml",
    u"application/vnd.openxmlformats-package.core-properties+xml",
    u"application/vnd.openxmlformats-package.digital-signature-certificate",
    u"application/vnd.openxmlformats-package.digital-signature-origin",
    u"application/vnd.openxmlformats-package.digital-signature-xmlsignature+xml",
    u"application/vnd.openxmlformats-package.relationships+xml",
    u"application/xml",
    u"image/.png",
    u"image/bmp",
    u"image/gif",
    u"image/jpeg",
    u"image/pct",
    u"image/pcx",
    u"image/pict",
    u"image/png",
    u"image/tga",
    u"image/tif",
    u"image/tiff",
    u"image/unknown",
    u"image/vnd-ms.dds",
    u"image/vnd.ms-photo",
    u"image/wmf",
    u"image/x-bmp",
    u"image/x-emf",
    u"image/x-icon",
    u"image/x-ms-bmp",
    u"image/x-wmf",
    u"text/html",
    u"text/plain",
    u"text/xml",
};
// The binary search in FindContentType could miss entries of an unsorted table.
static_assert(std::ranges::is_sorted(kContentTypeTable));
// Compares lengths only: kTextXml is 61 and the table has 62 entries. Two enumerators swapped in
// the middle would still compile, so their order has to be kept by hand.
static_assert(std::size(kContentTypeTable) == ToUnderlying(ContentType::kTextXml) + 1);

/// Misspellings that documents carry and that word processors read all the same.
constexpr std::pair<std::u16string_view, ContentType> kMisspellings[] = {
    {u"image/jpg", ContentType::kJpeg},
};

} // namespace

std::optional<ContentType> FindContentType(std::u16string_view text)
{
    // Gives the first entry that is not less than the text, which need not equal it: "image/jpg"
    // lands on "image/pct", the entry after "image/jpeg". A text beyond "text/xml" gives the end,
    // which must be ruled out before it is dereferenced.
    const auto* found = std::ranges::lower_bound(kContentTypeTable, text);
    if (found == std::end(kContentTypeTable) || *found != text)
        return std::nullopt;
    // The position is the value: "image/png" is found at 46, which is kPng.
    return static_cast<ContentType>(found - kContentTypeTable);
}

std::optional<ContentType> FindDeclaredContentType(std::u16string_view text)
{
    if (const auto type = FindContentType(text))
        return type;
    const auto* misspelling =
        std::ranges::find(kMisspellings, text, &std::pair<std::u16string_view, ContentType>::first);
    return misspelling == std::end(kMisspellings) ? std::nullopt : std::optional(misspelling->second);
}

// An alias keeps its own spelling here: kBmpAlias gives "image/bmp", but kBmp gives "image/x-bmp".
// The view is of a literal, so it does not expire.
std::u16string_view ContentTypeText(ContentType type)
{
    return kContentTypeTable[ToUnderlying(type)];
}

ContentType CanonicalImageContentType(ContentType type)
{
    using enum ContentType;
    // No result is itself an alias, so one step is enough and folding twice changes nothing.
    switch (type) {
    case kPngAlias: return kPng;
    case kBmpAlias:
    case kMsBmpAlias: return kBmp;
    case kPictAlias: return kPict;
    case kTiffAlias: return kTiff;
    case kWmfAlias: return kWmf;
    default: return type;
    }
}

} // namespace zk
