/*
 * Writes the numbering model as XML: first all definitions, then the nums that refer to them, the
 * order that the schema of the numbering part requires. Both kinds of node pass their levels to
 * WriteNumberingLevel, which adds indents, label text and run format. Child elements are also
 * added in schema order, so calls within a method must not be swapped.
 */
#include "export/lists/numbering_part.h"

#include "export/formats/style_sheet.h"
#include "export/formats/values.h"

#include <algorithm>

namespace zk::exp {
namespace {

std::u16string_view NumberFormatName(HostListKind kind)
{
    return kListKindNames.NameOf(kind);
}

std::u16string_view SuffixName(HostListSuffix suffix)
{
    // The comparison also takes in values ordered before kNothing. What is neither that nor a
    // space becomes a tab.
    if (suffix <= HostListSuffix::kNothing)
        return u"nothing";
    return suffix == HostListSuffix::kSpace ? u"space" : u"tab";
}

std::u16string_view UnderlineName(Flags<HostUnderline> underline)
{
    if (underline.Empty())
        return u"none";
    // One w:u element holds one value, so words-only wins where it is combined with double.
    if (underline.Has(HostUnderline::kWordsOnly))
        return u"words";
    return underline.Has(HostUnderline::kDouble) ? u"double" : u"single";
}

// An off is written out too, as a label otherwise takes the property from its paragraph's mark.
void WriteOnOff(CQevDomNode parent, NameToken name, bool on)
{
    WriteValue(parent, name, std::u16string_view(on ? u"on" : u"off"));
}

void WriteIndents(CQevDomNode pPr, const NumberingLevel& level)
{
    // A left indent of 720 with a first line of -360 gives w:left 720, w:hanging 360 and a tab
    // stop at 720, where the text after the label lines up with the lines below. The sign is
    // carried by the attribute's name, so the value is absolute.
    const bool hanging = level.firstLineIndent < 0;
    if (hanging && level.leftIndent != 0 && level.look.suffix == HostListSuffix::kTab)
        pPr.AddChild(w::tabs).AddChild(w::tab).SetAttribute(w::val, u"num").SetAttribute(w::pos, level.leftIndent);
    pPr.AddChild(w::ind)
        .SetAttribute(w::left, level.leftIndent)
        .SetAttribute(hanging ? w::hanging : w::firstLine, std::abs(level.firstLineIndent));
}

} // namespace

void NumberingPartWriter::Write(CQevDomNode numbering) const
{
    // Counts from 0 like the indexes in `definitions`, since WriteNum writes such an index as its
    // reference.
    std::int64_t definitionId = 0;
    for (const AbstractNumbering& definition : model_.definitions)
        WriteDefinition(numbering.AddChild(w::abstractNum).SetAttribute(w::abstractNumId, definitionId++), definition);

    // Incremented before use, so the ids match those that AddNum returned.
    NumId numId = 0;
    for (const NumberingInstance& num : model_.nums)
        WriteNum(numbering.AddChild(w::num).SetAttribute(w::numId, ++numId), num);
}

void NumberingPartWriter::WriteDefinition(CQevDomNode abstractNum, const AbstractNumbering& definition) const
{
    const std::u16string_view type = definition.multilevel ? u"multilevel" : u"singleLevel";
    WriteValue(abstractNum, w::multiLevelType, type);
    // Level 0 is enough for a single-level definition, as Define sets `multilevel` as soon as a
    // deeper level is defined.
    for (const NumberingLevel& level : std::span(definition.levels).first(definition.multilevel ? kListLevelCount : 1))
        WriteNumberingLevel(abstractNum, level, definition);
}

void NumberingPartWriter::WriteNum(CQevDomNode node, const NumberingInstance& num) const
{
    WriteValue(node, w::abstractNumId, num.definition);
    for (const NumberingLevel& level : num.overrides) {
        if (level.defined) {
            const CQevDomNode replacement = node.AddChild(w::lvlOverride).SetAttribute(w::ilvl, level.look.level);
            // An override is written as a complete level. The definition goes along because
            // LevelText takes the higher levels from it, even where this num overrides them.
            WriteNumberingLevel(replacement, level, model_.definitions[num.definition]);
        }
    }
}

void NumberingPartWriter::WriteNumberingLevel(CQevDomNode parent, const NumberingLevel& level,
                                              const AbstractNumbering& definition) const
{
    const CQevDomNode lvl = parent.AddChild(w::lvl).SetAttribute(w::ilvl, level.look.level);
    // A start of 0 is raised to 1, and filler levels start at 1.
    WriteValue(lvl, w::start, level.defined ? std::max<std::uint32_t>(level.start, 1) : 1);
    WriteValue(lvl, w::numFmt, NumberFormatName(level.look.kind));
    if (const StyleEntry* style = level.style != 0 ? styles_.Find(level.style) : nullptr)
        WriteValue(lvl, w::pStyle, style->id);
    WriteValue(lvl, w::suff, SuffixName(level.look.suffix));
    WriteValue(lvl, w::lvlText, LevelText(level.look, definition));
    if (level.leftIndent != 0 || level.firstLineIndent != 0)
        WriteIndents(lvl.AddChild(w::pPr), level);
    // Filler levels get indents and text but no run format.
    if (level.defined)
        WriteLabelFormat(lvl.AddChild(w::rPr), level);
}

void NumberingPartWriter::WriteLabelFormat(CQevDomNode rPr, const NumberingLevel& level) const
{
    const LevelLook& look = level.look;
    if (const ExportFont* font = fonts_.At(level.font)) {
        const CQevDomNode fonts = rPr.AddChild(w::rFonts).SetAttribute(w::hint, u"default");
        // The same font fills all four slots, so the label looks alike whichever script its
        // characters are counted as.
        for (const NameToken slot : {w::ascii, w::hAnsi, w::eastAsia, w::cs})
            fonts.SetAttribute(slot, font->name);
    }
    WriteOnOff(rPr, w::b, look.bold);
    WriteOnOff(rPr, w::i, look.italic);
    WriteOnOff(rPr, w::strike, look.strikeOut);
    WriteValue(rPr, w::color, FormatColor(look.color));
    WriteValue(rPr, w::position, std::int64_t{0});
    if (look.size > 0)
        WriteValue(rPr, w::sz, look.size);
    WriteValue(rPr, w::u, UnderlineName(Flags<HostUnderline>::FromWord(look.underline)));
    WriteShading(rPr, look.background);
}

std::u16string NumberingPartWriter::LevelText(const LevelLook& look, const AbstractNumbering& definition) const
{
    // The definition decides this, not the kind in the look.
    if (definition.bullets)
        return {look.bullet};

    std::u16string text;
    const auto append = [&](const LevelLook& part) {
        text += model_.levelTexts.GetAt(part.prefix);
        // The placeholder counts from 1, so level index 1 gives %2. In a cumulative definition
        // whose levels all have a full stop as suffix, index 2 gives %1.%2.%3.
        text += {u'%', static_cast<char16_t>(u'1' + part.level)};
        text += model_.levelTexts.GetAt(part.suffixText);
    };
    for (const NumberingLevel& higher : std::span(definition.levels).first(definition.cumulative ? look.level : 0))
        append(higher.look);
    append(look);
    return text;
}

} // namespace zk::exp
