/*
 * Pairs the start and end tags of bookmarks by id and turns each into a marker field, an editable
 * range or nothing. Whether a bookmark is a range is known only after its end, so the start places
 * a marker provisionally where it can. FlushBookmarks then settles every pending bookmark of the
 * story, dropping markers that are not wanted and adding the ranges.
 */
#include "import/fields/bookmark_reader.h"

#include "core/names/reserved_names.h"
#include "core/text/numbers.h"
#include "import/fields/host_fields.h"
#include "import/state/import_options.h"
#include "import/state/story_state.h"
#include "import/story/story_builder.h"
#include "package/xml/names.h"
#include "package/xml/sax_core.h"

namespace zk {
namespace {

/// 0 for a text that is no number.
std::optional<std::int32_t> ReadNumber(const SaxCore& sax, NameToken attribute)
{
    // An absent attribute and a malformed one differ: the first gives no value, the second 0.
    const auto text = sax.FindAttribute(attribute);
    return text ? std::optional(ParseInt32(*text).value_or(0)) : std::nullopt;
}

} // namespace

void BookmarkReader::OnBookmarkStart()
{
    const auto id = ReadNumber(sax_, w::id);
    const std::u16string_view name = sax_.FindAttribute(w::name).value_or(u"");
    // A second start with an id that is still pending is ignored, so the first keeps the id.
    if (!id || name.empty() || IsReservedBookmarkName(name) || builder_.Bookmarks().Contains(*id) ||
        (WantsRanges() && IsColumnBookmark()))
        return;

    if (ReachesHost())
        hostFields_.KeepMarkBehindLastField();
    PendingBookmark bookmark{
        .name = std::u16string(name), .id = *id, .start = builder_.Length(), .openField = hostFields_.Current().id};
    StripBookmarkPrefix(bookmark.name);
    bookmark.field = AddMarker(bookmark.name);
    builder_.Bookmarks().Add(std::move(bookmark));
}

void BookmarkReader::OnBookmarkEnd()
{
    const auto id = ReadNumber(sax_, w::id);
    const PendingBookmark* bookmark = id ? builder_.Bookmarks().Find(*id) : nullptr;
    if (!bookmark)
        return;
    // Only a range has an end that counts. The bookmark around a form field of its name only repeats that name.
    const FieldId lastField = LastClosedField();
    // The test for 0 is needed because 0 means no field on both sides, and two zeros would
    // otherwise pass for a match.
    if (WantsRanges() && !(bookmark->formField != 0 && bookmark->formField == lastField))
        hostFields_.KeepMarkBehindLastField(bookmark->openField);
    builder_.Bookmarks().End(*id, builder_.Length(), lastField);
}

FieldId BookmarkReader::LastClosedField() const
{
    const StoryRun* last = builder_.LastRun();
    // Pending text would stand behind the last run, and an open field is not closed yet; in both
    // cases the story does not end with a finished field.
    const bool endsWithField = last && !builder_.HasPendingText() && !hostFields_.Current();
    return endsWithField ? last->format.field.id : 0;
}

void BookmarkReader::GiveUpPlace()
{
    // Several markers may stand at the end, so this goes on until none does. Recording each one
    // lets BecomesRange accept its bookmark even when that is empty.
    while (hostFields_.EndsWithBookmark()) {
        const FieldId field = builder_.LastRun()->format.field.id;
        hostFields_.DropHostField(field);
        displaced_.insert(field);
    }
}

void BookmarkReader::FlushBookmarks()
{
    std::optional<std::uint32_t> lastMarker;
    for (const PendingBookmark& bookmark : builder_.Bookmarks().Take()) {
        // The export writes it again around the field. As a range it would begin before the marker in front.
        if (bookmark.repeatsFormField)
            continue;
        const bool becomesRange = BecomesRange(bookmark);
        // Of the markers at one place a single one stays. With ranges wanted and three bookmarks
        // starting at 10, one that ends at 15 becomes a range and loses its marker, the next,
        // empty, keeps its own, and a third, empty, loses its own to lastMarker.
        if (!bookmark.end || becomesRange || bookmark.start == lastMarker)
            hostFields_.DropHostField(bookmark.field);
        else if (bookmark.field != 0)
            lastMarker = bookmark.start;

        if (becomesRange)
            builder_.AddBookmarkRange(bookmark.start, *bookmark.end, bookmark.name);
    }
    // The recorded ids belong to the story that ends here.
    displaced_.clear();
}

bool BookmarkReader::BecomesRange(const PendingBookmark& bookmark) const
{
    return WantsRanges() && bookmark.end && (bookmark.end > bookmark.start || displaced_.contains(bookmark.field));
}

bool BookmarkReader::ReachesHost() const
{
    return options_.exchange.Has(ExchangeFlag::kLinksAndBookmarks) || WantsRanges();
}

bool BookmarkReader::WantsRanges() const
{
    return options_.exchange.Has(ExchangeFlag::kBookmarkRanges);
}

bool BookmarkReader::IsColumnBookmark() const
{
    // An empty optional compares less than any number, so absent attributes give false, while a
    // malformed one counts as 0 and gives true.
    return ReadNumber(sax_, w::colFirst) >= 0 || ReadNumber(sax_, w::colLast) >= 0;
}

FieldId BookmarkReader::AddMarker(std::u16string_view name)
{
    if (name.empty() || story_.closed || !options_.exchange.Has(ExchangeFlag::kLinksAndBookmarks) ||
        hostFields_.Current())
        return 0;

    // A place takes one marker, but that of a bookmark which turns out to be a range will go again.
    builder_.Runs().DropTrailingEmptyRuns();
    // When the host takes no ranges, a second bookmark at the same place gets no marker here.
    const auto trailing = builder_.TrailingFieldRunKind();
    if (trailing && !(trailing == FieldKind::kBookmark && WantsRanges()))
        return 0;

    ParagraphState& paragraph = story_.paragraph;
    paragraph.restyleBookmarkCarrier = !paragraph.runOpened && paragraph.hasMarkFormat;
    return hostFields_.AddMarker(FieldRecord::WithText(FieldKind::kBookmark, name));
}

} // namespace zk
