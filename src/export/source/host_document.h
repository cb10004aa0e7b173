// Everything that the host hands to an export, checked and with its defaults filled in.
#pragma once

#include "core/stream/host_section.h"
#include "core/values/color.h"
#include "core/values/uri.h"
#include "export/source/document_properties.h"
#include "export/source/export_protection.h"
#include "export/source/host_story.h"
#include "platform/editor_window.h"
#include "qz/filter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zk::exp {

/// Twips.
struct PageLayout {
    std::int32_t width = 0;
    std::int32_t height = 0;
    HostSides<std::int32_t> margins{};

    std::int64_t TextWidth() const { return std::int64_t{width} - margins.left - margins.right; }
    std::int64_t TextHeight() const { return std::int64_t{height} - margins.top - margins.bottom; }

    /// Takes from `other` the sizes that are not positive and the margins that are negative.
    void CompleteFrom(const PageLayout& other);

    /// Gives up a pair of margins that leaves no room for text.
    void DropOversizedMargins();
};

/// It points into the host's stream.
struct HostDocument {
    HostStory text;
    std::vector<PageObject> objects; ///< Those of the document itself, such as its background frame.
    std::vector<HostSection> sections;

    PageLayout page;
    std::optional<Color> pageColor;
    std::int32_t defaultTab = 0; ///< Twips; 0 when paragraphs bring their own stops.

    std::u16string basePath; ///< The folder against which links are made relative; may be empty.
    UriInfo baseUri;         ///< Describes `basePath`.

    DocumentProperties properties;
    std::optional<ExportProtection> protection;

    std::optional<platform::EditorWindow> window;
    void* deviceContext = nullptr;

    /// The height in twips that the host's window gives a block in `width`; 0 when it is not measured.
    std::int32_t MeasureByHost(const HostBlock& block, std::int32_t width) const;
};

/// The distance between the tab stops that a host gives a paragraph by itself.
inline constexpr std::int32_t kHostDefaultTab = 1134;

/// The font of text that names none.
inline constexpr std::u16string_view kDefaultFace = u"Arial";
inline constexpr std::int16_t kDefaultFontHeight = -240;

/// `settings` may be null.
HostDocument SetupExportDocument(ByteSpan bytes, const HostSettings* settings);

} // namespace zk::exp
