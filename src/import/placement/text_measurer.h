// Asks the host's editor window how much room text takes. Without a window, an answer or the memory to ask, nothing
// is measured; that never fails an import.
#pragma once

#include "platform/editor_window.h"

#include <cstdint>
#include <optional>

namespace zk {

struct CDocData;
struct CFIShape;
struct HostBlock;
struct ImportOptions;

class TextMeasurer {
public:
    explicit TextMeasurer(const ImportOptions& options) : options_(options) {}

    /// The height in twips of a header or footer that is laid out in `width`; 0 when it is not known.
    std::int32_t MeasureBlockHeight(const HostBlock& block, const CDocData& docData, std::int32_t width) const;

    /// Enlarges a text box that is too small for its story, given as a document stream. One that takes the size of its
    /// text may also shrink.
    void FitTextBoxToText(CFIShape& textBox, ByteSpan stream);

private:
    struct Fit;

    std::optional<platform::EditorWindow> Window() const;
    void GrowToNeededSize(const platform::EditorWindow& window, Fit& fit) const;
    void TakeLaidOutSize(const platform::EditorWindow& window, ByteSpan stream, Fit& fit) const;

    const ImportOptions& options_;
    bool prepared_ = false;
};

} // namespace zk
