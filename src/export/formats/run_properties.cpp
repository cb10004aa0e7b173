/*
 * Writes run properties as differences: a run is compared with its paragraph style under its
 * character style, and a style with its base. Both public methods set up a Comparison and hand it
 * to WriteDifferences, which asks it property by property whether an element is needed. The
 * comparisons read the `runFormat` of the styles, so that has to be set, for a base as well,
 * before anything that refers to the style is written.
 */
#include "export/formats/run_properties.h"

#include "export/formats/style_sheet.h"
#include "export/formats/values.h"

namespace zk::exp {
namespace {

using enum HostRunProperty;

std::string_view UnderlineName(Flags<HostUnderline> underline)
{
    // Tested first because the flag may come together with others, and such a sum would match no
    // case below and end as "none".
    if (underline.Has(HostUnderline::kWordsOnly))
        return "words";
    switch (HostUnderline{underline.ToWord()}) {
    case HostUnderline::kSingle: return "single";
    case HostUnderline::kDouble: return "double";
    case HostUnderline::kWave: return "wave";
    default: return "none";
    }
}

/// A format beside the one that it would have without properties of its own.
struct Comparison {
    const RunFormat& own;
    // Must not be null where `baseIsWhole` is set, since Wants then reads through it.
    const RunFormat* base = nullptr;
    bool baseIsWhole = false;              ///< A character style alone settles nothing but the direction.
    Flags<HostRunProperty> mask = kAll;    ///< What may be written.
    // This default reads `own`, which therefore has to be declared before it.
    bool forBothScripts = own.rightToLeft; ///< Complex scripts have their own bold, italic and size.
    bool noProofing = false;

    template <class Value>
    bool Wants(HostRunProperty property, Value RunFormat::*member) const
    {
        // Equal values are left out only against a whole base. Otherwise the mask alone decides,
        // even if the base has the same value.
        return mask.Has(property) && !(baseIsWhole && own.*member == base->*member);
    }

    // False without a base, so that the direction is then written in any case.
    bool KeepsDirection() const { return base && base->rightToLeft == own.rightToLeft; }
};

void WriteFonts(CQevDomNode rPr, const Comparison& format, const FontList& fonts)
{
    const ExportFont* font = fonts.At(format.own.font);
    // The same font is still written again when the direction differs from that of the base.
    const bool isInherited = format.baseIsWhole && format.KeepsDirection() && format.own.font == format.base->font;
    // Right-to-left text names its font even if the mask leaves out the face.
    if (!font || isInherited || !(format.mask.Has(kFace) || format.own.rightToLeft))
        return;
    const CQevDomNode node = rPr.AddChild(w::rFonts);
    for (const NameToken script : {w::ascii, w::hAnsi, w::eastAsia, w::cs})
        node.SetAttribute(script, font->name);
}

void WriteEmphasis(CQevDomNode rPr, const Comparison& format)
{
    const auto writePair = [&](NameToken name, NameToken complexName, bool on) {
        WriteSwitch(rPr, name, on);
        if (format.forBothScripts)
            WriteSwitch(rPr, complexName, on);
    };
    if (format.Wants(kBold, &RunFormat::weight))
        writePair(w::b, w::bCs, format.own.weight == kBoldWeight);
    if (format.Wants(kItalic, &RunFormat::italic))
        writePair(w::i, w::iCs, format.own.italic);
    if (format.Wants(kStrikeOut, &RunFormat::strikeOut))
        WriteSwitch(rPr, w::strike, format.own.strikeOut);
}

void WriteDifferences(CQevDomNode rPr, const Comparison& format, const FontList& fonts)
{
    const RunFormat& own = format.own;
    // The calls down to the direction keep the order in which the WordprocessingML schema lists
    // these elements; a new property belongs at its place in that order, not at the end.
    WriteFonts(rPr, format, fonts);
    WriteEmphasis(rPr, format);
    if (format.noProofing)
        rPr.AddChild(w::noProof);
    if (format.Wants(kColor, &RunFormat::color))
        WriteValue(rPr, w::color, FormatColor(own.color));
    if (format.Wants(kPosition, &RunFormat::position))
        WriteValue(rPr, w::position, own.position);
    if (format.Wants(kSize, &RunFormat::size)) {
        WriteValue(rPr, w::sz, own.size);
        if (format.forBothScripts)
            WriteValue(rPr, w::szCs, own.size);
    }
    // With no base there is no underline to take away, so "none" is not written there.
    if (format.Wants(kUnderline, &RunFormat::underline) && (format.base || !own.underline.Empty()))
        WriteValue(rPr, w::u, UnderlineName(own.underline));
    if (format.Wants(kBackground, &RunFormat::background))
        WriteShading(rPr, own.background);
    if (!format.KeepsDirection())
        WriteSwitch(rPr, w::rtl, own.rightToLeft);
}

/// A character style says of bold, italic and strike-out only what its bases do not already do.
Flags<HostRunProperty> OwnProperties(const StyleEntry& style)
{
    Flags<HostRunProperty> mask = style.record.runMask;
    const auto keep = [&](HostRunProperty property, Switch RunSwitches::*member) {
        // If the base already turns bold on and this style is bold too, its own switch is kNone.
        // Writing `w:b` again would turn bold back off, so the property leaves the mask.
        if (style.ownSwitches.*member == Switch::kNone)
            mask.Clear(property);
    };
    keep(kBold, &RunSwitches::bold);
    keep(kItalic, &RunSwitches::italic);
    keep(kStrikeOut, &RunSwitches::strikeOut);
    return mask;
}

void WriteLanguage(CQevDomNode rPr, std::u16string_view tag)
{
    if (!tag.empty())
        WriteValue(rPr, w::lang, tag).SetAttribute(w::eastAsia, tag).SetAttribute(w::bidi, tag);
}

} // namespace

void RunPropertiesWriter::WriteRunProperties(CQevDomNode rPr, const RunState& run, const StyleEntry* paragraphStyle)
{
    Comparison comparison{.own = run.format, .noProofing = run.noProofing};
    RunFormat base;
    if (paragraphStyle) {
        base = paragraphStyle->runFormat;
        // Points at the local copy, so the change that With makes to `base` below is seen by the
        // comparison.
        comparison.base = &base;
        comparison.baseIsWhole = paragraphStyle->IsParagraphStyle() || run.characterStyle;
        if (run.characterStyle) {
            // The run is compared with what a reader would show. In a bold paragraph style, a
            // character style that turns bold gives a base that is not bold; a run that is bold
            // there gets its own `w:b`.
            base = base.With(run.characterStyle->runFormat, run.characterStyle->record.runMask,
                             run.characterStyle->switches);
            WriteValue(rPr, w::rStyle, run.characterStyle->id);
        }
    }
    WriteDifferences(rPr, comparison, fonts_);
    if (run.language != 0)
        WriteLanguage(rPr, LanguageTag(run.language));
}

void RunPropertiesWriter::WriteStyleRunProperties(CQevDomNode rPr, const StyleEntry& style)
{
    // A paragraph style is compared with its base in all properties, or written in full without
    // one. A character style writes what its own mask holds, and its base matters for the
    // direction alone.
    WriteDifferences(rPr,
                     {.own = style.runFormat,
                      .base = style.base ? &style.base->runFormat : nullptr,
                      .baseIsWhole = style.base && style.base->IsParagraphStyle(),
                      .mask = style.IsParagraphStyle() ? kAll : OwnProperties(style),
                      .forBothScripts = true},
                     fonts_);
    if (!style.base)
        WriteLanguage(rPr, u"x-none");
}

const std::u16string& RunPropertiesWriter::LanguageTag(LanguageId language)
{
    // A failed lookup is kept as an empty string, so the system is asked once for a language. The
    // returned reference stays good when more languages are added, as an unordered_map does not
    // move its elements.
    const auto [entry, isNew] = languageTags_.try_emplace(language);
    if (isNew)
        entry->second = LocaleNameFromLcid(language).value_or(u"");
    return entry->second;
}

} // namespace zk::exp
