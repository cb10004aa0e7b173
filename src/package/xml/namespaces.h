// The XML namespaces that the filter knows, with their URIs and the prefixes under which it writes them.
#pragma once

#include <cstdint>
#include <string_view>

namespace zk {

/// In the order of the URIs. A vocabulary of the standard has a strict and a transitional namespace.
enum class NamespaceId : std::uint16_t {
    kStrictChart,
    kStrictChartDrawing,
    kStrictDiagram,
    kStrictLockedCanvas,
    kStrictA,
    kStrictPic,
    kStrictSpreadsheetDrawing,
    kStrictWp,
    kStrictBibliography,
    kStrictCharacteristics,
    kStrictCustomProperties,
    kStrictCustomXml,
    kStrictCustomXmlDataProps,
    kStrictVt,
    kStrictExtendedProperties,
    kStrictMath,
    kStrictR,
    kStrictSharedTypes,
    kStrictPresentation,
    kStrictSchemaLibrary,
    kStrictSpreadsheet,
    kStrictW,
    kDcmitype,
    kDc,
    kDcterms,
    kWne, ///< The Word 2006 extensions.
    kWpg2008,
    kWps2008,
    kW14,
    kWpc,
    kWp14,
    kWpg,
    kWps,
    kW15,
    kChart,
    kChartDrawing,
    kDiagram,
    kLockedCanvas,
    kA,
    kPic,
    kSpreadsheetDrawing,
    kWp,
    kMc,
    kBibliography,
    kCharacteristics,
    kCustomProperties,
    kCustomXml,
    kCustomXmlDataProps,
    kVt,
    kExtendedProperties,
    kMath,
    kR,
    kSharedTypes,
    kContentTypes,
    kDigitalSignature,
    kCp,
    kPackageRelationships,
    kPresentation,
    kSchemaLibrary,
    kSpreadsheet,
    kW,
    kQz19,
    kQz23,
    kQz24,
    kQz25,
    kXmlns,
    kXsi,
    kXml,
    kVmlExcel,
    kO,
    kVmlPowerPoint,
    kW10,
    kV,

    kNone = 0xFFFE,    ///< The name is in no namespace.
    kUnknown = 0xFFFF, ///< Its URI is none of the above.
};

inline constexpr std::size_t kNamespaceCount = static_cast<std::size_t>(NamespaceId::kV) + 1;

/// The transitional twin of a strict namespace; any other stays.
constexpr NamespaceId ToTransitional(NamespaceId id)
{
    using enum NamespaceId;
    const auto shift = [id](NamespaceId from, NamespaceId to) {
        return static_cast<NamespaceId>(static_cast<int>(id) - static_cast<int>(from) + static_cast<int>(to));
    };
    if (id > kStrictW)
        return id;
    if (id >= kStrictPresentation)
        return shift(kStrictPresentation, kPresentation);
    return id >= kStrictBibliography ? shift(kStrictBibliography, kBibliography) : shift(kStrictChart, kChart);
}

/// kUnknown when the URI is not known.
NamespaceId FindNamespaceId(std::u16string_view uri);

/// Empty for kNone and kUnknown.
std::u16string_view NamespaceUri(NamespaceId id);

/// Empty for a namespace that is written as the default one.
std::u16string_view NamespacePrefix(NamespaceId id);

} // namespace zk
