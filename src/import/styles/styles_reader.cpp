/*
 * Reads the styles part through SAX handlers that push a narrower handler for each level, from the
 * root down to property lists. Document defaults are gathered in the shared current formats and
 * copied from there into the sheet, whereas a style keeps its own properties as lists. When the
 * part has been read, the bases are linked first and the host's sheet is built from the result. A
 * style record copies the defaults at its start tag, so it has only those defaults that were read
 * before it.
 */
#include "import/styles/styles_reader.h"

#include "core/errors.h"
#include "core/names/builtin_styles.h"
#include "core/text/vocabulary.h"
#include "core/values/on_off.h"
#include "drawing/model/theme.h"
#include "import/fonts/font_list.h"
#include "import/formats/current_formats.h"
#include "import/formats/direct_format_reader.h"
#include "import/formats/paragraph_properties.h"
#include "import/formats/run_properties.h"
#include "import/formats/table_property_lists.h"
#include "import/state/story_state.h"
#include "import/styles/host_style_sheet.h"
#include "import/styles/style_inheritance.h"
#include "package/opc/package_reader.h"
#include "package/xml/sax_core.h"

namespace zk {
namespace {

constexpr auto kStyleTypes = MakeEnumVocabulary<StyleType>({u"character", u"numbering", u"paragraph", u"table"});

// Bands count from 1, so band1 is the odd one. Corners are named as on a compass: neCell is where
// the first row meets the last column.
constexpr auto kRegionNames = MakeVocabulary<CnfStyle>({
    {u"band1Horz", CnfStyle::kOddHBand},
    {u"band1Vert", CnfStyle::kOddVBand},
    {u"band2Horz", CnfStyle::kEvenHBand},
    {u"band2Vert", CnfStyle::kEvenVBand},
    {u"firstCol", CnfStyle::kFirstColumn},
    {u"firstRow", CnfStyle::kFirstRow},
    {u"lastCol", CnfStyle::kLastColumn},
    {u"lastRow", CnfStyle::kLastRow},
    {u"neCell", CnfStyle::kFirstRowLastColumn},
    {u"nwCell", CnfStyle::kFirstRowFirstColumn},
    {u"seCell", CnfStyle::kLastRowLastColumn},
    {u"swCell", CnfStyle::kLastRowFirstColumn},
    {u"wholeTable", kWholeTable},
});

// A missing attribute is off; the default of true applies only to a value that is present.
bool IsSwitchedOn(const SaxCore& sax, NameToken attribute)
{
    const auto text = sax.FindAttribute(attribute);
    return text && ParseOnOffDefaultTrue(*text);
}

} // namespace

void StylesReader::LoadStylesPart()
{
    // Must come before the parse, because the run defaults and the style records start from
    // defaultRun. Without a styles part, this font stays the default.
    styles_.defaultRun.fonts.Fill(fonts_.DefaultFont());
    story_.readingStyles = true;
    try {
        ReadStyles();
    } catch (...) {
        // Running out of memory is passed on. After any other failure the styles are dropped and
        // loading continues with the defaults.
        RethrowIfOutOfMemory();
        styles_.ResetStyles();
    }
    // Also reached after a failure that was swallowed above. The current formats served as working
    // space for the defaults, so they are set again here for the text that follows.
    story_.readingStyles = false;
    story_.paragraph = {};
    formats_.paragraph = styles_.defaultParagraph;
    formats_.run = styles_.defaultRun;
    formats_.hostParagraph = {};
}

void StylesReader::ReadStyles()
{
    if (const auto part = package_.ParsePartBeginning(WellKnownPart::kStyles)) {
        sax_.Run(part->document, {this, &StylesReader::OnStylesRoot});
        // Fails only after the handlers have run: defaults that they stored survive, but no style
        // gets linked.
        Require(part->isWhole, ErrBadDocument);
    }
    if (styles_.Count() == 0)
        return;
    ResolveStyleLinks(styles_);
    // A style marked as default goes before the built-in normal style. If neither was found, this
    // remains kNoStyle.
    if (styles_.defaultParagraphStyle == kNoStyle)
        styles_.defaultParagraphStyle = normalStyle_;
    hostSheet_.BuildHostStyleSheet();
}

void StylesReader::OnStylesRoot()
{
    if (sax_.Element().Transitional() == w::styles)
        sax_.PushChildHandler({this, &StylesReader::OnStylesChild});
}

void StylesReader::OnStylesChild()
{
    switch (sax_.Element().Transitional()) {
    case w::docDefaults: return sax_.PushChildHandler({this, &StylesReader::OnDocDefaultsChild});
    case w::style: return BeginStyle();
    }
}

void StylesReader::OnDocDefaultsChild()
{
    // Runs for each child, so what one kind of default left in the current formats does not reach
    // the next. The run starts from defaultRun to keep the default font where none is stated.
    formats_.paragraph = {};
    formats_.run = styles_.defaultRun;
    switch (sax_.Element().Transitional()) {
    case w::pPrDefault: return sax_.PushChildHandler({this, &StylesReader::OnParagraphDefaultsChild});
    case w::rPrDefault: return sax_.PushChildHandler({this, &StylesReader::OnRunDefaultsChild});
    }
}

void StylesReader::OnParagraphDefaultsChild()
{
    if (sax_.Element().Transitional() == w::pPr) {
        // The first handler fills the shared current formats; the second runs at the end and
        // stores what has gathered there.
        sax_.PushHandlers({&directFormats_, &DirectFormatReader::OnParagraphProperty},
                          {this, &StylesReader::EndParagraphDefaults});
    }
}

void StylesReader::EndParagraphDefaults()
{
    styles_.defaultParagraph = formats_.paragraph;
}

void StylesReader::OnRunDefaultsChild()
{
    if (sax_.Element().Transitional() == w::rPr)
        sax_.PushHandlers({&directFormats_, &DirectFormatReader::OnRunProperty}, {this, &StylesReader::EndRunDefaults});
}

void StylesReader::EndRunDefaults()
{
    CharFormat& format = formats_.run;
    // A theme font replaces the font stated for the same slot. The references are cleared
    // afterwards, so the defaults that styles copy hold plain font indexes only.
    for (const FontSlot slot : kFontSlots) {
        if (const auto themeFont = format.themeFonts[slot])
            format.fonts[slot] = theme_.FontIndex(*themeFont);
    }
    format.themeFonts.Fill(std::nullopt);
    styles_.defaultRun = format;
}

void StylesReader::BeginStyle()
{
    // The child handler pushed below holds this reference while the style is read, so the record
    // must not move until then.
    StyleRecord& style = styles_.Add(sax_.FindAttribute(w::styleId).value_or(u""));
    style.paragraph = styles_.defaultParagraph;
    style.run = styles_.defaultRun;
    // Without a type the record keeps its initial one; an unrecognised type becomes kUnknown, for
    // which ClassifyStyle does nothing.
    if (const auto type = sax_.FindAttribute(w::type))
        style.type = kStyleTypes.Find(*type).value_or(StyleType::kUnknown);
    // A custom style is not looked up, even if its id equals that of a built-in one. This has to
    // precede ClassifyStyle, which tests the number.
    if (!IsSwitchedOn(sax_, w::customStyle))
        style.builtinNumber = LookupBuiltinStyle(style.id);
    ClassifyStyle(style);
    sax_.PushChildHandler([this, &style] { OnStyleChild(style); });
}

/// Notes the parts that the style just added plays in the sheet.
void StylesReader::ClassifyStyle(StyleRecord& style)
{
    // The new style is the last one, so the count is its index: the first style gets 1, not 0.
    // Call this before another style is added.
    const StyleIndex index = styles_.Count();
    const bool isDefault = IsSwitchedOn(sax_, w::default_);
    if (style.type == StyleType::kParagraph) {
        style.inHostSheet = true;
        // If several styles are marked as default, the last one wins.
        if (isDefault)
            styles_.defaultParagraphStyle = index;
        if (style.builtinNumber == kBuiltinNormal)
            normalStyle_ = index;
    } else if (style.type == StyleType::kCharacter) {
        // The built-in default paragraph font stays out of the host's sheet, and its index is
        // noted below instead.
        style.inHostSheet = style.builtinNumber != kBuiltinDefaultParagraphFont;
        if (isDefault)
            styles_.defaultCharacterStyle = index;
        if (!style.inHostSheet)
            styles_.defaultParagraphFont = index;
    } else if (style.type == StyleType::kTable && isDefault) {
        styles_.defaultTableStyle = index;
    }
}

void StylesReader::OnStyleChild(StyleRecord& style)
{
    switch (sax_.Element().Transitional()) {
    case w::name: return AssignIfSet(style.name, sax_.FindAttribute(w::val));
    case w::basedOn: return AssignIfSet(style.baseId, sax_.FindAttribute(w::val));
    case w::next: return AssignIfSet(style.nextId, sax_.FindAttribute(w::val));
    case w::pPr: return ReadParagraphPropertyList(sax_, style.paragraphList);
    case w::rPr: return ReadRunPropertyList(sax_, fonts_, style.runList);
    case w::tblStylePr: return ReadTableStylePart(style);
    default: return OnTableListChild(style.tableLists);
    }
}

void StylesReader::ReadTableStylePart(StyleRecord& style)
{
    // A region that is missing or unknown gets neither a part nor a handler. One that is repeated
    // adds to the same part.
    if (const auto region = kRegionNames.Find(sax_.FindAttribute(w::type).value_or(u""))) {
        TableStylePart& part = style.parts[*region];
        sax_.PushChildHandler([this, &part] { OnTableStylePartChild(part); });
    }
}

void StylesReader::OnTableStylePartChild(TableStylePart& part)
{
    switch (sax_.Element().Transitional()) {
    case w::pPr: return ReadParagraphPropertyList(sax_, part.paragraph);
    case w::rPr: return ReadRunPropertyList(sax_, fonts_, part.run);
    default: return OnTableListChild(part);
    }
}

// Shared by the style itself and its regions, since both can hold table, row and cell properties.
void StylesReader::OnTableListChild(TableStyleLists& lists)
{
    switch (sax_.Element().Transitional()) {
    case w::tblPr: return ReadTablePropertyList(sax_, lists.table);
    case w::trPr: return ReadRowPropertyList(sax_, lists.row);
    case w::tcPr: return ReadCellPropertyList(sax_, lists.cell);
    }
}

} // namespace zk
