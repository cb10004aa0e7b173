/*
 * Turns the start and end marks of editable ranges into calls on the story builder, matched by the
 * number in their id attribute. A start settles who may edit and which column is meant; an end
 * only closes its number. The host fields may first have to keep the mark behind the last field,
 * so that call comes before the builder's.
 */
#include "import/content/permission_reader.h"

#include "core/stream/string_list.h"
#include "core/text/numbers.h"
#include "import/fields/host_fields.h"
#include "import/story/story_builder.h"
#include "package/xml/names.h"
#include "package/xml/sax_core.h"

namespace zk {
namespace {

std::optional<std::int32_t> ReadNumber(const SaxCore& sax, NameToken attribute)
{
    return ParseInt32(sax.FindAttribute(attribute).value_or(u""));
}

} // namespace

void PermissionReader::ReadPermStart()
{
    const auto id = ReadNumber(sax_, w::id);
    if (!id)
        return;

    // The host has no range for several columns; such a permission is dropped.
    const std::int32_t firstColumn = ReadNumber(sax_, w::colFirst).value_or(-1);
    const std::int32_t lastColumn = ReadNumber(sax_, w::colLast).value_or(-1);
    // Columns 2 and 2 are one column and pass. 1 and 3 span several, and so does 2 alone, because
    // the absent end reads as -1.
    const bool spansColumns = (firstColumn >= 0 || lastColumn >= 0) && firstColumn != lastColumn;
    const std::uint32_t editor = spansColumns ? 0 : ReadEditor();

    std::optional<std::uint32_t> column;
    if (editor != 0 && firstColumn >= 0)
        column = static_cast<std::uint32_t>(firstColumn);
    if (editor != 0 && !column && !builder_.Permissions().Contains(*id))
        hostFields_.KeepMarkBehindLastField();
    builder_.BeginRangePermission(*id, editor, column);
}

std::uint32_t PermissionReader::ReadEditor()
{
    // Zero means no editor by name, and then the group decides.
    if (const std::uint32_t editor = editors_.FindOrAdd(sax_.FindAttribute(w::ed).value_or(u"")))
        return editor;
    return sax_.FindAttribute(w::edGrp) == u"everyone" ? kEveryone : 0;
}

void PermissionReader::ReadPermEnd()
{
    const auto id = ReadNumber(sax_, w::id);
    if (!id)
        return;
    // A permission that began inside that field, after its begin, would take it in.
    if (builder_.Permissions().FieldOpenedSince(*id))
        hostFields_.KeepMarkBehindLastField();
    builder_.EndRangePermission(*id);
}

} // namespace zk
