// The media types that the filter knows.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zk {

/// In the order of their texts. An alias is another spelling of an image type.
enum class ContentType : std::uint8_t {
    kApplicationHtml,
    kRtf,
    kApplicationTxt,
    kActiveX,
    kActiveXXml,
    kMacroEnabledTemplateMain,
    kVbaData,
    kCustomProperties,
    kCustomXmlProperties,
    kChart,
    kDiagramColors,
    kDiagramData,
    kDiagramLayout,
    kDiagramStyle,
    kExtendedProperties,
    kOleObject,
    kPackage,
    kTheme,
    kComments,
    kGlossary,
    kDocumentMain,
    kEndnotes,
    kFontTable,
    kFooter,
    kFootnotes,
    kHeader,
    kMailMergeRecipients,
    kWordprocessingMain,
    kNumbering,
    kSettings,
    kStyles,
    kTemplateMain,
    kWebSettings,
    kCoreProperties,
    kSignatureCertificate,
    kSignatureOrigin,
    kXmlSignature,
    kRelationships,
    kApplicationXml,
    kPngAlias,
    kBmpAlias,
    kGif,
    kJpeg,
    kPictAlias,
    kPcx,
    kPict,
    kPng,
    kTga,
    kTiffAlias,
    kTiff,
    kUnknownImage,
    kDds,
    kMsPhoto,
    kWmfAlias,
    kBmp,
    kEmf,
    kIcon,
    kMsBmpAlias,
    kWmf,
    kTextHtml,
    kTextPlain,
    kTextXml,
};

/// Exact and case-sensitive.
std::optional<ContentType> FindContentType(std::u16string_view text);

/// As a package declares it: like FindContentType, and also under a misspelling that writers commonly make.
std::optional<ContentType> FindDeclaredContentType(std::u16string_view text);

std::u16string_view ContentTypeText(ContentType type);

/// The image type that an alias stands for; any other type stays.
ContentType CanonicalImageContentType(ContentType type);

} // namespace zk
