// The small interfaces through which the readers of the import call code that lies above them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zk {

/// The run being collected, as the choice of fonts sees it.
class PendingRun {
public:
    /// Closes the run when it has text, in the font chosen so far.
    virtual void FlushRun() = 0;

    /// Adds text in the current run format, and closes its run.
    virtual void AppendText(std::u16string_view text) = 0;

    /// The charset of the font of the story's last run.
    virtual std::optional<std::uint8_t> LastRunCharset() const = 0;

protected:
    ~PendingRun() = default;
};

/// Whether the open fields let run content through.
class FieldGate {
public:
    /// False inside an instruction and inside a result that is dropped.
    virtual bool AdmitContent() = 0;

protected:
    ~FieldGate() = default;
};

/// Gives the current paragraph format its list label.
class ListLabeler {
public:
    /// For a paragraph of a story: computes the label at the first call only.
    virtual void MakeListLabel() = 0;

    /// For a style: computes the label whenever it is called.
    virtual void ComputeListLabel() = 0;

protected:
    ~ListLabeler() = default;
};

/// The content pass, for readers whose elements hold content. Each function is a start handler for the current element.
class ContentDispatch {
public:
    virtual void DispatchBlockContent() = 0;     ///< In a story, a cell, or a container of blocks.
    virtual void DispatchTableContent() = 0;     ///< Among the rows of a table.
    virtual void DispatchRowContent() = 0;       ///< Among the cells of a row.
    virtual void DispatchParagraphContent() = 0; ///< Among the runs of a paragraph.

    /// No handler: adds what an empty w:p would, for a cell that has no paragraph.
    virtual void AddEmptyParagraph() = 0;

protected:
    ~ContentDispatch() = default;
};

/// The readers of the theme and of drawing objects.
class DrawingImport {
public:
    virtual ~DrawingImport() = default;

    virtual void LoadThemePart() = 0;

    // Start handlers, called only while text can be added.
    virtual void BeginDrawing() = 0;         ///< w:drawing
    virtual void ReadObjectAttributes() = 0; ///< w:object
    virtual void BeginVmlPicture() = 0;      ///< w:pict
};

/// What a w:sdt stands around. The order is that of the four field types that carry content controls.
enum class ContentControlLevel { kCell, kRun, kBlock, kRow };

/// The reader of content controls.
class ContentControlImport {
public:
    virtual ~ContentControlImport() = default;

    /// The start handler of w:sdt: accepts it, and hands what its w:sdtContent holds back to the content dispatch.
    virtual void BeginContentControl(ContentControlLevel level) = 0;

    /// Closes the host field of the open control early, to make room for another. False when no control has one open.
    virtual bool ForceEndContentControl() = 0;
};

} // namespace zk
