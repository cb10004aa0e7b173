// An object of the host's document, ready to be written: where it stands, and the parts that were made for it.
#pragma once

#include "core/stream/host_objects.h"
#include "export/source/host_story.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zk::exp {

enum class ObjectSource : std::uint8_t {
    kInline,         ///< A character of the text.
    kAnchored,       ///< Beside a paragraph.
    kPage,           ///< On the page, with a header or footer.
    kPageBackground, ///< The frame behind the main text.
};

/// A part, or an address outside the package, with the number of the relationship that will lead to it.
struct ObjectTarget {
    std::u16string name;
    std::uint32_t relationship = 0;
};

struct TextFrame;

/// A barcode, chart or drawing; its picture only stands in for it.
struct ControlContent {
    std::uint32_t version = kControlVersion;
    ByteSpan data;
    std::optional<ObjectTarget> part; ///< A drawing has none: it is written into the story.

    /// Of a drawing: the stories of the shapes in its XML that keep a place for text, in order; null for one that has
    /// no story. They are not read inside a text frame, which bounds the nesting.
    std::vector<const TextFrame*> texts;
};

struct PictureContent {
    ObjectTarget picture;
    bool isLinked = false;
    std::optional<ControlContent> control;
};

struct OleContent {
    ObjectTarget presentation;
    ObjectTarget embedding;
    std::u16string progId;
};

/// An OLE object of a class that is not the host's own.
struct ForeignOleContent {};

/// Nothing for an object that keeps its place but cannot be written.
using ObjectContent = std::variant<std::monostate, PictureContent, OleContent, ForeignOleContent, const TextFrame*>;

/// A position or a size.
struct Pair {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

struct ExportObject {
    HostObjectHeader header;
    ObjectSource source = ObjectSource::kInline;
    std::size_t block = 0;    ///< 0-based, in its story.
    std::uint32_t nameId = 0; ///< Among the export's object names.
    std::int64_t zRank = 0;
    ObjectContent content;

    bool IsAnchored() const { return source != ObjectSource::kInline; }

    /// In twips, never negative.
    Pair DisplaySize() const;

    /// The corner of the object itself, in twips.
    Pair Position() const;
};

struct StoryEntries {
    std::vector<std::vector<ExportObject>> inlineObjects; ///< Those of each block.
    std::vector<ExportObject> anchoredObjects;
};

struct TextFrame {
    HostStory story;
    PageRecord page; ///< Its insets, fill colour and border width.
    StoryEntries objects;
};

} // namespace zk::exp
