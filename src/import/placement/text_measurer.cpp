/*
 * Measures text through the host's editor window, either for the height of a block or to fit a
 * text box to its story. Fitting works on the room inside the line and insets: it is first grown
 * to what the loaded text needs, then for some boxes set to the laid-out size, and the difference
 * is added to the box. Without a window, heights are 0 and no text is measured.
 */
#include "import/placement/text_measurer.h"

#include "core/global_mem.h"
#include "core/stream/host_stream.h"
#include "drawing/model/shape.h"
#include "import/state/import_options.h"

#include <algorithm>
#include <utility>

namespace zk {

/// The room that a text box has for its text.
struct TextMeasurer::Fit {
    std::int64_t width;
    std::int64_t height;
    bool takesWidthOfText; ///< It had no room across at all.
};

namespace {

/// A line of a pixel or less takes no room from the text.
std::int64_t LineAllowance(const CFIShape& shape, std::int32_t dpi)
{
    // Both sides count together. At 96 dpi the limit is 30 twips, so a line of 15 takes nothing
    // and one of 20 takes 40.
    const std::int64_t both = shape.flags.Has(ShapeFlag::kHasLine) ? 2 * std::int64_t{shape.lineWidth} : 0;
    return both > 2 * kTwipsPerInch / dpi ? both : 0;
}

/// Text gets a twip to spare.
void GrowTo(std::int64_t& room, std::int64_t needed)
{
    if (needed >= room)
        room = needed + 1;
}

// Unlike GrowTo, this can also shrink the room. A negative size is ignored.
void ResizeTo(std::int64_t& room, std::int64_t needed)
{
    if (needed != room && needed >= 0)
        room = needed + 1;
}

} // namespace

std::int32_t TextMeasurer::MeasureBlockHeight(const HostBlock& block, const CDocData& docData, std::int32_t width) const
{
    const auto window = Window();
    if (!window)
        return 0;
    try {
        const HostBlock* const blocks[]{&block};
        const GlobalMem stream = GlobalMem::FromBytes(WriteHostStream(blocks, docData));
        // A failed measurement counts as an empty extent, and so gives the height 0.
        const QZ_Rect extent = window->MeasureText(stream.Handle(), width).value_or(QZ_Rect{});
        return Saturate<std::int32_t>(std::max<std::int64_t>(std::int64_t{extent.bottom} - extent.top, 0));
    } catch (const std::exception&) {
        return 0;
    }
}

void TextMeasurer::FitTextBoxToText(CFIShape& textBox, ByteSpan stream)
{
    Box& box = textBox.box;
    const Box& insets = textBox.textInsets;
    const std::int64_t line = LineAllowance(textBox, options_.dpiX);
    const std::int64_t width = box.Width() - line - insets.left - insets.right;
    const std::int64_t height = box.Height() - line - insets.top - insets.bottom;
    Fit fit{std::max<std::int64_t>(width, 0), std::max<std::int64_t>(height, 0), width <= 0};

    if (const auto window = Window()) {
        // The window is prepared once for each measurer, before the first text is loaded.
        if (!std::exchange(prepared_, true))
            window->PrepareMeasuring();
        if (window->LoadText(options_.interfaceVersion, stream)) {
            GrowToNeededSize(*window, fit);
            if (fit.takesWidthOfText || textBox.flags.Has(ShapeFlag::kGrowsToFit))
                TakeLaidOutSize(*window, stream, fit);
        }
    }
    // The difference is taken from the unclamped width, which makes up for missing room. A box 100
    // wide with insets of 144 on each side has a width of -188; if the fit is 501, it grows by 689
    // to 789, which is 501 plus both insets. The left and top edges stay.
    box.right = Saturate<std::int32_t>(box.right + fit.width - width);
    box.bottom = Saturate<std::int32_t>(box.bottom + fit.height - height);
}

std::optional<platform::EditorWindow> TextMeasurer::Window() const
{
    if (!options_.editorWindow)
        return std::nullopt;
    return platform::EditorWindow::FromHandle(static_cast<QZ_Window>(options_.editorWindow));
}

void TextMeasurer::GrowToNeededSize(const platform::EditorWindow& window, Fit& fit) const
{
    // A size given by the window settles both directions. The pixel sizes are only the fallback,
    // and one of 0 or less leaves its direction alone.
    if (const auto needed = window.NeededSize()) {
        GrowTo(fit.width, needed->width);
        GrowTo(fit.height, needed->height);
        return;
    }
    const QZ_Size pixels = window.MinimumSizeInPixels();
    if (pixels.width > 0)
        GrowTo(fit.width, PixelsToTwips(pixels.width, options_.dpiX));
    if (pixels.height > 0)
        GrowTo(fit.height, PixelsToTwips(pixels.height, options_.dpiY));
}

void TextMeasurer::TakeLaidOutSize(const platform::EditorWindow& window, ByteSpan stream, Fit& fit) const
{
    std::optional<QZ_Rect> extent;
    try {
        const GlobalMem memory = GlobalMem::FromBytes(stream);
        const auto pixels = Saturate<std::int32_t>(std::int64_t{TwipsToPixels(fit.width, options_.dpiX)} + 1);
        // A box without room across is measured without a width and takes that of its text. Others
        // are laid out at the width already grown, so only their height changes.
        extent = fit.takesWidthOfText ? window.MeasureText(memory.Handle())
                                      : window.MeasureTextAtPixelWidth(memory.Handle(), pixels);
    } catch (const std::exception&) {
        // The fit keeps the size that GrowToNeededSize gave it.
        return;
    }
    if (!extent)
        return;
    if (fit.takesWidthOfText)
        ResizeTo(fit.width, std::int64_t{extent->right} - extent->left);
    ResizeTo(fit.height, std::int64_t{extent->bottom} - extent->top);
}

} // namespace zk
