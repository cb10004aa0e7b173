/*
 * Writes the style sheet part: the default run properties, then the styles in the order of their
 * entries. For each style it first loads the run format, which enters the font in the font list,
 * since both the numbering and the run properties are made from that format. A paragraph style
 * with a label also gets its numbering built here, so the numbering and font table parts have to
 * be written after this one.
 */
#include "export/document/styles_part.h"

#include "export/formats/run_properties.h"
#include "export/formats/style_sheet.h"
#include "export/formats/values.h"
#include "export/lists/numbering.h"
#include "export/parts/package_parts.h"
#include "export/source/host_document.h"

namespace zk::exp {

void StylesWriter::WriteStylesPart(PackageParts& parts)
{
    // Without styles the document defaults are left out too, as they live in the same part.
    if (styles_.Entries().empty())
        return;
    const CQevDomNode root =
        parts.CreatePartByType(u"/word/styles.xml", ContentType::kStyles).tree.CreateRoot(w::styles);

    const CQevDomNode defaults = root.AddChild(w::docDefaults).AddChild(w::rPrDefault).AddChild(w::rPr);
    defaults.AddChild(w::rFonts).SetAttribute(w::ascii, kDefaultFace);
    WriteValue(defaults, w::sz, FontSize(kDefaultFontHeight));

    std::uint32_t number = 0;
    for (const StyleEntry& style : styles_.Entries())
        WriteStyle(root, style, ++number);
}

void StylesWriter::WriteStyle(CQevDomNode root, const StyleEntry& style, std::uint32_t number)
{
    LoadRunFormat(style);
    const CQevDomNode node = root.AddChild(w::style)
                                 .SetAttribute(w::type, style.IsParagraphStyle() ? "paragraph" : "character")
                                 .SetAttribute(w::styleId, style.id);
    if (number == 1)
        node.SetAttribute(w::default_, 1);
    // The schema fixes the order of a style's children: name, basedOn, next, qFormat, pPr, rPr.
    WriteValue(node, w::name, style.name);
    if (style.base)
        WriteValue(node, w::basedOn, style.base->id);
    // A next of 0 stands for the style itself, so a paragraph that follows keeps the style.
    if (style.IsParagraphStyle())
        WriteValue(node, w::next, style.record.next == 0 ? style.id : styles_.Find(style.record.next)->id);
    node.AddChild(w::qFormat);
    if (style.IsParagraphStyle())
        WriteParagraphFormat(node, style, number);

    if (style.base)
        LoadRunFormat(*style.base); // It may stand later in the sheet.
    runProperties_.WriteStyleRunProperties(node.AddChild(w::rPr), style);
}

void StylesWriter::WriteParagraphFormat(CQevDomNode node, const StyleEntry& style, std::uint32_t number)
{
    ParagraphState paragraph = ParagraphState::FromFormat(style.record.paragraph);
    if (HasLabel(paragraph.format)) {
        const RunFormat& look = style.runFormat;
        // The list has to be set before the paragraph properties are written from this state
        // below. The style's number goes along to the numbering.
        paragraph.list = numbering_.BuildStyleNumbering({paragraph.format, document_.text.docData->strings,
                                                         style.record.font, look.font, look.color, look.background},
                                                        number);
    }
    WriteParagraphProperties(node.AddChild(w::pPr), paragraph, style.base, std::nullopt);
}

// May run more than once for a style: for its own entry and for each style based on it.
void StylesWriter::LoadRunFormat(const StyleEntry& style)
{
    const HostStyleRecord& record = style.record;
    styles_.SetRunFormat(style, MakeRunFormat(record.font, fonts_.AddFont(record.font), record.baselineOffset,
                                              record.textColor, record.backgroundColor));
}

} // namespace zk::exp
