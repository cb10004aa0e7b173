/*
 * Gathers the host's stream and optional settings into one HostDocument for the export.
 * SetupExportDocument reads the stream first, then lets the settings fill in the page, title and
 * base path, and takes from the stream's document data only what they leave open. Built-in page
 * defaults come last. MeasureByHost later uses the window and document data gathered here.
 */
#include "export/source/host_document.h"

#include "core/global_mem.h"
#include "core/narrow.h"
#include "core/stream/host_stream.h"
#include "core/text/ascii.h"
#include "platform/memory_probe.h"

#include <algorithm>

namespace zk::exp {
namespace {

// Stands for a page of which nothing is known. A default PageLayout would not do, as CompleteFrom
// takes its margins of 0 as given.
constexpr PageLayout kNoPage{0, 0, {kNotGiven, kNotGiven, kNotGiven, kNotGiven}};

PageLayout PageOf(const PageRecord& page)
{
    const auto& margins = page.margins;
    return {page.pageWidth, page.pageHeight, {margins.left, margins.top, margins.right, margins.bottom}};
}

PageLayout PageOf(const HostSettings& settings)
{
    return {Saturate<std::int32_t>(settings.pageWidth),
            Saturate<std::int32_t>(settings.pageHeight),
            {settings.leftMargin, settings.topMargin, settings.rightMargin, settings.bottomMargin}};
}

std::optional<Color> PageColorOf(const HostSettings& settings)
{
    switch (settings.pageColor) {
    case kHostAutoColor: return LookupSystemColor(u"window");
    case kHostNoColor:
    case kUnsetPageColor:
    case kNoColor: return std::nullopt;
    default: return settings.pageColor & kWhite;
    }
}

/// A host that fills its paragraphs with default stops leaves none without; one that does has no default.
std::int32_t CheckDefaultTabs(const HostBlock& firstBlock)
{
    const auto& formats = firstBlock.paragraphFormats;
    const auto hasNoStops = [](const HostParagraphFormat& format) { return format.tabs.front().EndsList(); };
    // Two formats of which one has no stops give 0, but a single format without stops still gives
    // 1134.
    return formats.size() > 1 && std::ranges::any_of(formats, hasNoStops) ? 0 : kHostDefaultTab;
}

void ReadSettings(HostDocument& document, const HostSettings& settings)
{
    document.page = PageOf(settings);
    document.pageColor = PageColorOf(settings);
    document.protection = SetupProtection(settings);
    document.properties = ReadHostProperties(settings);
    document.basePath = platform::ReadHostText(settings.linkBase);
    document.window = platform::EditorWindow::FromHandle(settings.editorWindow);
    document.deviceContext = settings.deviceContext;
}

/// The settings go before what the stream says.
void CompleteFromDocData(HostDocument& document, const CDocData& docData)
{
    document.page.CompleteFrom(PageOf(docData.page));
    // A title that is present but empty counts as given and is kept, whereas an empty base path is
    // replaced.
    if (!document.properties.title && !docData.title.empty())
        document.properties.title = docData.title;
    if (document.basePath.empty())
        document.basePath = docData.linkBase;
}

/// A folder is given as Windows writes it, any other address as it is.
std::u16string HyperlinkBase(std::u16string base, const UriInfo& uri)
{
    if (uri.kind == UriKind::kUrl) {
        if (!uri.isFileUrl || uri.fileForm == UriKind::kUnknown)
            return base;
        base.erase(0, kFileUrlPrefixLength);
        PercentDecode(base);
    }
    // Runs after the decoding, so that a slash written as %2F is turned round as well.
    ReplaceChar(base, u'/', u'\\');
    return base;
}

} // namespace

void PageLayout::CompleteFrom(const PageLayout& other)
{
    if (width <= 0)
        width = other.width;
    if (height <= 0)
        height = other.height;
    using Sides = HostSides<std::int32_t>;
    for (const auto side : {&Sides::left, &Sides::top, &Sides::right, &Sides::bottom}) {
        // A margin of 0 is a valid choice and stays, unlike a width or height of 0.
        if (margins.*side < 0)
            margins.*side = other.margins.*side;
    }
}

void PageLayout::DropOversizedMargins()
{
    // A width of 5000 with margins of 3000 and 2500 leaves -500, so both margins become 0 and the
    // text gets the full 5000.
    if (TextWidth() <= 0)
        margins.left = margins.right = 0;
    if (TextHeight() <= 0)
        margins.top = margins.bottom = 0;
}

std::int32_t HostDocument::MeasureByHost(const HostBlock& block, std::int32_t width) const
{
    if (!window || !text.docData || width < 0)
        return 0;
    try {
        const std::array blocks{&block};
        // The block travels as a complete stream of its own, which is why the document data is
        // required above.
        const GlobalMem stream = GlobalMem::FromBytes(WriteHostStream(blocks, *text.docData));
        const QZ_Rect extent = window->MeasureText(stream.Handle(), width).value_or(QZ_Rect{});
        // The difference is taken in 64 bits so that extreme coordinates cannot overflow; a bottom
        // above the top gives 0.
        return std::max(Saturate<std::int32_t>(std::int64_t{extent.bottom} - extent.top), 0);
    } catch (...) {
        // Running out of memory still ends the export, while any other failure only means that the
        // block counts as not measured.
        RethrowIfOutOfMemory();
        return 0;
    }
}

HostDocument SetupExportDocument(ByteSpan bytes, const HostSettings* settings)
{
    HostStream stream = ReadHostStream(bytes);
    HostDocument document;
    document.text = {ReadBlocks(stream.blocks, stream.blockCount), std::move(stream.docData)};
    document.objects = std::move(stream.objects);
    document.sections = std::move(stream.sections);
    document.defaultTab = CheckDefaultTabs(document.text.blocks.front());

    document.page = kNoPage;
    if (settings)
        ReadSettings(document, *settings);
    if (document.text.docData)
        CompleteFromDocData(document, *document.text.docData);
    // If the settings give a width of 0 and the document data 11906, the page already has 11906
    // here, and only remaining gaps take the defaults. Margins are judged after that, since the
    // text area needs all the sizes.
    document.page.CompleteFrom(PageOf(PageRecord{}));
    document.page.DropOversizedMargins();

    // Waits until both sources of the base path have been consulted, so that baseUri describes the
    // final one.
    document.baseUri = ParseUri(document.basePath, UriUse::kBaseFolder);
    if (document.baseUri.kind != UriKind::kUnknown)
        document.properties.hyperlinkBase = HyperlinkBase(document.basePath, document.baseUri);
    return document;
}

} // namespace zk::exp
