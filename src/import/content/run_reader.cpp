/*
 * Dispatches the children of a run: text and special characters go to the run output, while
 * fields, drawings and formatting are handed to their own readers. BeginRun starts from the base
 * formatting, and the children then act in document order. Tabs, breaks and hyphens pass through
 * Append as single units; a symbol goes through the font selector because it brings its own font.
 */
#include "import/content/run_reader.h"

#include "core/stream/block_records.h"
#include "core/text/numbers.h"
#include "core/text/vocabulary.h"
#include "import/fields/field_reader.h"
#include "import/fonts/font_list.h"
#include "import/formats/current_formats.h"
#include "import/formats/direct_format_reader.h"
#include "import/formats/font_selector.h"
#include "import/state/story_state.h"
#include "import/story/run_output.h"
#include "package/xml/names.h"
#include "package/xml/sax_core.h"

namespace zk {
namespace {

constexpr auto kBreaks =
    MakeVocabulary<char16_t>({{u"column", kColumnBreak}, {u"page", kPageBreak}, {u"textWrapping", kLineBreak}});

constexpr std::size_t kSymbolDigits = 4;

} // namespace

void RunReader::BeginRun()
{
    // Without this reset, direct formatting of the run before would carry over into this one.
    formats_.run = formats_.baseRun;
    story_.paragraph.runOpened = true;
    sax_.PushChildHandler({this, &RunReader::OnRunContent});
}

void RunReader::OnRunContent()
{
    switch (sax_.Element().Transitional()) {
    case w::t: return runs_.AppendText(sax_.Text());
    case w::rPr:
        // The font slot is worked out once, at the end of w:rPr, when all the properties have been
        // read.
        return sax_.PushHandlers({&directFormats_, &DirectFormatReader::OnRunProperty},
                                 {&fonts_, &FontSelector::RecomputeFontSlot});
    case w::tab: return Append(u'\t');
    case w::cr: return Append(kLineBreak);
    case w::br: return ReadBreak();
    case w::noBreakHyphen: return Append(u'-');
    case w::softHyphen: return Append(kSoftHyphen);
    case w::sym: return ReadSymbol();
    case w::fldChar: return fields_.OnFldChar();
    case w::instrText: return fields_.OnInstrText();
    case w::pgNum: return fields_.OnPageNumber();
    case w::object:
    case w::pict: return ReadObjectOrPict();
    case w::drawing:
        if (runs_.CanAddText())
            drawings_.BeginDrawing();
    }
}

void RunReader::ReadObjectOrPict()
{
    // The strict vocabulary has no w:pict.
    if (sax_.Element() == w::pict && runs_.CanAddText())
        drawings_.BeginVmlPicture();
    else if (sax_.Element().Transitional() == w::object && runs_.CanAddText())
        drawings_.ReadObjectAttributes();
}

void RunReader::ReadBreak()
{
    const auto type = sax_.FindAttribute(w::type);
    // A missing type means a line break, but a type outside the vocabulary gives no break at all.
    const auto unit = type ? kBreaks.Find(*type) : kLineBreak;
    if (!unit)
        return;
    Append(*unit);
    if (*unit != kLineBreak)
        story_.UpdateAvailableWidth(sections_);
}

void RunReader::ReadSymbol()
{
    // At most four digits are taken, so the code fits one UTF-16 unit: "F0B7" gives 0xF0B7, and a
    // fifth digit would be ignored.
    const std::u16string_view digits = sax_.FindAttribute(w::char_).value_or(u"").substr(0, kSymbolDigits);
    const std::u16string_view face = sax_.FindAttribute(w::font).value_or(u"");
    if (digits.empty() || face.empty())
        return;
    // A code of zero, which unreadable digits also give, inserts nothing and adds no font to the
    // list.
    if (const std::uint32_t code = ParseHexDigits(digits, digits.size()).value_or(0))
        fonts_.InsertSymbolCharacter(static_cast<char16_t>(code), fontList_.AddFontByName(face));
}

void RunReader::Append(char16_t unit)
{
    runs_.AppendText({&unit, 1});
}

} // namespace zk
