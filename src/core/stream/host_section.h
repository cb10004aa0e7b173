// One entry of a stream's section table in memory.
#pragma once

#include "core/byte_reader.h"
#include "core/byte_writer.h"
#include "core/stream/host_objects.h"
#include "core/stream/section_records.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zk {

struct HostSectionSlot {
    ByteSpan block; ///< The section's own story, a text block; empty for none.
    std::vector<PageObject> objects;
    std::uint16_t reference = 0; ///< The 1-based section whose story is shown; 0 for none.
};

struct HostSection {
    Flags<SectionPart> parts; ///< As they were read; when a section is written they follow from its content.
    SectionPageSetup page;
    PerSlot<HostSectionSlot> slots;
    ColumnRecord columns;
    std::vector<I32> columnWidths;   ///< Of unequal columns: one for each, or none.
    std::vector<I32> columnSpacings; ///< One fewer than the columns, or none.
    std::optional<PageBorderRecord> pageBorders;
};

/// Reads `count` entries, whose stories and objects point into the stream. Raises ErrBadInput for an entry that
/// does not fit the stream, and ErrInternal for parts that overrun their entry.
std::vector<HostSection> ReadHostSections(ByteReader& in, std::uint32_t count);

void WriteHostSection(ByteWriter& out, const HostSection& section);

} // namespace zk
