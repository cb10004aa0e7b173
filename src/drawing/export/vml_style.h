// The CSS-like texts of VML shapes.
#pragma once

#include "drawing/export/export_object.h"

#include <cstdint>
#include <string>

namespace zk::exp {

/// "72.05pt": at most six significant digits.
std::string FormatPoints(std::int64_t twips);

/// The `style` of a shape, from twips. An inline one has neither position nor z-index.
std::string BuildShapeStyle(const ExportObject& object, Pair size, Pair position, std::int64_t zIndex);

/// Says what the position of a shape is measured from.
void AppendPositionReference(std::string& style, std::string_view horizontal, std::string_view vertical);

} // namespace zk::exp
