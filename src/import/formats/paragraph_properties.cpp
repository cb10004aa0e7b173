/*
 * Turns the children of a paragraph's property element into fields of either a complete
 * ParagraphFormat or a ParagraphPropertyList, through the same templates for both.
 * ReadCommonProperty picks the reader by element name. Properties held in attributes are finished
 * when it returns, while borders and tabs push a child handler that writes to the target later, so
 * the target must stay in place until the element ends. Frames are read into formats only.
 * Numbering goes into both, but for a format the caller has to install OnNumberingPropertyChild
 * itself.
 */
#include "import/formats/paragraph_properties.h"

#include "core/narrow.h"
#include "core/text/numbers.h"
#include "core/values/measures.h"
#include "core/values/on_off.h"
#include "import/formats/property_values.h"
#include "package/xml/sax_core.h"

// The templates here fill a ParagraphFormat or a ParagraphPropertyList, whose members have the same names.

namespace zk {
namespace {

// No single rule covers input that does not read: a bad number is 0 in a list and ignored by a
// format, yet an unknown alignment is ignored by a list and becomes left in a format.
template <class Target>
constexpr bool kIsList = std::is_same_v<Target, ParagraphPropertyList>;

constexpr auto kTextAlignments =
    MakeEnumVocabulary<TextAlignment>({u"auto", u"baseline", u"bottom", u"center", u"top"});
constexpr auto kTextDirections = MakeEnumVocabulary<TextDirection>(
    {u"btLr", u"lr", u"lrTb", u"lrTbV", u"lrV", u"rl", u"rlV", u"tb", u"tbLrV", u"tbRl", u"tbRlV", u"tbV"});
constexpr auto kTightWraps =
    MakeEnumVocabulary<TightWrap>({u"allLines", u"firstAndLastLine", u"firstLineOnly", u"lastLineOnly", u"none"});
constexpr auto kTabKinds =
    MakeEnumVocabulary<TabKind>({u"bar", u"center", u"clear", u"decimal", u"end", u"left", u"num", u"right", u"start"});

constexpr auto kDropCaps = MakeEnumVocabulary<DropCap>({u"drop", u"margin", u"none"});
constexpr auto kWraps =
    MakeEnumVocabulary<FrameWrap>({u"around", u"auto", u"none", u"notBeside", u"through", u"tight"});
constexpr auto kAnchors = MakeEnumVocabulary<FrameAnchor>({u"margin", u"page", u"text"});
constexpr auto kXAligns = MakeEnumVocabulary<FrameXAlign>({u"center", u"inside", u"left", u"outside", u"right"});
constexpr auto kYAligns =
    MakeEnumVocabulary<FrameYAlign>({u"bottom", u"center", u"inline", u"inside", u"outside", u"top"});

// Covers elements that are nothing but an on/off value. The two autospacing flags are absent
// because they come as attributes of w:spacing, where ReadSpacing sets them.
std::optional<ParagraphFlag> FlagOf(NameToken name)
{
    switch (name) {
    case w::adjustRightInd: return ParagraphFlag::kAdjustRightInd;
    case w::autoSpaceDE: return ParagraphFlag::kAutoSpaceDE;
    case w::autoSpaceDN: return ParagraphFlag::kAutoSpaceDN;
    case w::bidi: return ParagraphFlag::kBidi;
    case w::contextualSpacing: return ParagraphFlag::kContextualSpacing;
    case w::keepLines: return ParagraphFlag::kKeepLines;
    case w::keepNext: return ParagraphFlag::kKeepNext;
    case w::kinsoku: return ParagraphFlag::kKinsoku;
    case w::mirrorIndents: return ParagraphFlag::kMirrorIndents;
    case w::overflowPunct: return ParagraphFlag::kOverflowPunct;
    case w::pageBreakBefore: return ParagraphFlag::kPageBreakBefore;
    case w::snapToGrid: return ParagraphFlag::kSnapToGrid;
    case w::suppressAutoHyphens: return ParagraphFlag::kSuppressAutoHyphens;
    case w::suppressLineNumbers: return ParagraphFlag::kSuppressLineNumbers;
    case w::suppressOverlap: return ParagraphFlag::kSuppressOverlap;
    case w::topLinePunct: return ParagraphFlag::kTopLinePunct;
    case w::widowControl: return ParagraphFlag::kWidowControl;
    case w::wordWrap: return ParagraphFlag::kWordWrap;
    default: return std::nullopt;
    }
}

/// A number that does not parse says nothing to a format, and is 0 in a list.
template <class Target>
std::optional<std::int32_t> NumberFor(std::optional<std::int32_t> parsed)
{
    return kIsList<Target> ? parsed.value_or(0) : parsed;
}

/// A hanging indent goes before a first-line indent of the same element.
template <class Field>
void StoreFirstLine(Field& field, std::optional<std::int32_t> firstLine, std::optional<std::int32_t> hanging)
{
    // A hanging indent of 360 is stored as -360. The negation is done in 64 bits because the
    // lowest 32-bit value has no positive counterpart; it ends as 2147483647 instead of
    // overflowing.
    if (hanging)
        field = Saturate<std::int32_t>(-std::int64_t{*hanging});
    else
        AssignIfSet(field, firstLine);
}

// The first-line values are gathered in locals and stored after the loop, since attributes may
// come in any order and hanging has to win in each. The other values are written at once, and an
// attribute that is absent leaves its field alone.
template <class Target>
void ReadIndentation(XmlElement element, Target& target)
{
    std::optional<std::int32_t> firstLine, hanging, firstLineChars, hangingChars;
    const auto number = NumberFor<Target>;
    for (const XmlAttribute attribute : element.Attributes()) {
        std::u16string_view text = attribute.value;
        const NameToken name = attribute.name.Transitional();
        if ((name == w::left || name == w::right) && name != attribute.name)
            continue; // The strict vocabulary has only start and end.
        switch (name) {
        case w::left:
        case w::start: AssignIfSet(target.indentStart, number(ParseSignedTwipsMeasure(text))); break;
        case w::right:
        case w::end: AssignIfSet(target.indentEnd, number(ParseSignedTwipsMeasure(text))); break;
        case w::leftChars:
        case w::startChars: AssignIfSet(target.startChars, number(ParseInt32(text))); break;
        case w::rightChars:
        case w::endChars: AssignIfSet(target.endChars, number(ParseInt32(text))); break;
        case w::firstLine: firstLine = number(ParseTwipsMeasure(text)); break;
        case w::firstLineChars: firstLineChars = number(ParseInt32(text)); break;
        case w::hangingChars: hangingChars = number(ParseInt32(text)); break;
        case w::hanging:
            // A list takes hanging="-360" as 360 and so stores -360, the same as for an unsigned
            // 360. For a format the sign is left in the text that goes to the parser.
            if (kIsList<Target>)
                SkipPrefix(text, u"-");
            hanging = number(ParseTwipsMeasure(text));
            break;
        }
    }
    // In a list an unreadable hanging counts as 0 and still beats firstLine="200", giving 0. In a
    // format it counts as absent, and the 200 is stored.
    StoreFirstLine(target.firstLine, firstLine, hanging);
    StoreFirstLine(target.firstLineChars, firstLineChars, hangingChars);
}

template <class Target>
void ReadSpacing(XmlElement element, Target& target)
{
    const auto number = NumberFor<Target>;
    for (const XmlAttribute attribute : element.Attributes()) {
        const std::u16string_view text = attribute.value;
        switch (attribute.name.Transitional()) {
        case w::before: AssignIfSet(target.spaceBefore, number(ParseTwipsMeasure(text))); break;
        case w::after: AssignIfSet(target.spaceAfter, number(ParseTwipsMeasure(text))); break;
        // Unlike the twips distances above, an unreadable count of lines becomes 0 in a format
        // too, replacing what was inherited.
        case w::beforeLines: target.linesBefore = ParseInt32(text).value_or(0); break;
        case w::afterLines: target.linesAfter = ParseInt32(text).value_or(0); break;
        case w::beforeAutospacing:
            target.flags.Set(ParagraphFlag::kBeforeAutospacing, ParseOnOffDefaultTrue(text));
            break;
        case w::afterAutospacing:
            target.flags.Set(ParagraphFlag::kAfterAutospacing, ParseOnOffDefaultTrue(text));
            break;
        // The distance and its rule are stored independently: an element that has w:line but no
        // w:lineRule keeps the rule the target already had.
        case w::line: AssignIfSet(target.line, number(ParseSignedTwipsMeasure(text))); break;
        case w::lineRule: target.lineRule = kLineRules.Find(text).value_or(LineRule::kAuto); break;
        }
    }
}

template <class Target>
void ReadAlignment(XmlElement element, Target& target)
{
    const auto name = element.FindAttribute(w::val);
    if (!name)
        return;
    // An element without a value has returned by now. An unknown word sets a format to left,
    // overriding an inherited alignment, but leaves a list silent so that it overrides nothing
    // later.
    const auto alignment = kJustifications.Find(*name);
    if (alignment || !kIsList<Target>)
        target.alignment = alignment.value_or(Justification::kLeft);
}

template <class Target>
void ReadOutlineLevel(const SaxCore& sax, Target& target)
{
    const auto level = sax.ReadIntVal(0);
    // A level outside 0 to kBodyTextLevel is ignored, not clamped, so the earlier level stays.
    if (level && *level >= 0 && *level <= ParagraphFormat::kBodyTextLevel)
        target.outlineLevel = *level;
}

template <class Target>
void OnTabChild(const SaxCore& sax, Target& target)
{
    if (sax.Element().Transitional() != w::tab)
        return;
    // A missing or unknown kind is turned into a bar, which the test below drops together with
    // real bar stops. A clear entry does pass and reaches InsertTabStop with its position like any
    // other kind.
    const TabKind kind = sax.ReadEnumVal(kTabKinds).value_or(TabKind::kBar);
    const std::int32_t position = ParseSignedTwipsMeasure(sax.FindAttribute(w::pos).value_or(u"")).value_or(0);
    // A missing or unreadable position is 0 and fails here. The range has to be tested before the
    // cast to 16 bits, which would otherwise turn 70000 into 4464.
    if (kind != TabKind::kBar && position > 0 && position <= TabStop::kMaxPosition)
        InsertTabStop(target, {kind, static_cast<std::int16_t>(position)});
}

// Level and id are independent: whichever child is absent leaves its field as it was.
template <class Target>
void ReadNumberingPropertyChild(const SaxCore& sax, Target& target)
{
    switch (sax.Element().Transitional()) {
    case w::ilvl: return AssignIfSet(target.numberingLevel, sax.ReadIntVal(0));
    case w::numId: return AssignIfSet(target.numberingId, sax.ReadIntVal(0));
    }
}

// Names are compared in their transitional form, so strict documents take the same cases. Each
// case returns; whatever is left is tried as a flag, and an element that is no flag either changes
// nothing. That includes w:numPr and w:framePr, which the callers must catch first.
template <class Target>
void ReadCommonProperty(SaxCore& sax, Target& target)
{
    const NameToken name = sax.Element().Transitional();
    switch (name) {
    case w::ind: return ReadIndentation(sax.Current(), target);
    case w::spacing: return ReadSpacing(sax.Current(), target);
    case w::jc: return ReadAlignment(sax.Current(), target);
    case w::shd: return ReadShading(sax.Current(), target.shading);
    // ReadBorders replaces just the sides it meets, so the old ones are cleared first; otherwise a
    // side that this element omits would survive from the style.
    case w::pBdr: target.borders = {}; return ReadBorders(sax, target.borders);
    // Stops are not cleared here: those of this element are merged into the ones the target
    // already has.
    case w::tabs: return sax.PushChildHandler([&sax, &target] { OnTabChild(sax, target); });
    case w::outlineLvl: return ReadOutlineLevel(sax, target);
    case w::divId: return AssignIfSet(target.divId, sax.ReadIntVal(0));
    case w::cnfStyle: target.conditionalFlags = ReadCnfStyleFlags(sax.Current()); return;
    case w::textAlignment: return AssignIfSet(target.textAlignment, sax.ReadEnumVal(kTextAlignments));
    case w::textDirection: return AssignIfSet(target.textDirection, sax.ReadEnumVal(kTextDirections));
    case w::textboxTightWrap: return AssignIfSet(target.tightWrap, sax.ReadEnumVal(kTightWraps));
    }
    if (const auto flag = FlagOf(name))
        target.flags.Set(*flag, sax.ReadOnOffVal());
}

FrameProperties ReadFrameProperties(XmlElement element)
{
    // Starting from a fresh record means that a second w:framePr replaces the whole frame and
    // inherits nothing from the first. An unknown word takes the fallback named in its case, a
    // missing attribute the record's own default.
    FrameProperties frame;
    for (const XmlAttribute attribute : element.Attributes()) {
        const std::u16string_view text = attribute.value;
        switch (attribute.name.Transitional()) {
        case w::dropCap: frame.dropCap = kDropCaps.Find(text).value_or(DropCap::kNone); break;
        case w::lines: AssignIfSet(frame.lines, ParseInt32(text)); break;
        case w::w: AssignIfSet(frame.width, ParseTwipsMeasure(text)); break;
        case w::h: AssignIfSet(frame.height, ParseTwipsMeasure(text)); break;
        case w::vSpace: AssignIfSet(frame.vSpace, ParseTwipsMeasure(text)); break;
        case w::hSpace: AssignIfSet(frame.hSpace, ParseTwipsMeasure(text)); break;
        case w::wrap: frame.wrap = kWraps.Find(text).value_or(FrameWrap::kNone); break;
        case w::hAnchor: frame.hAnchor = kAnchors.Find(text).value_or(FrameAnchor::kText); break;
        case w::vAnchor: frame.vAnchor = kAnchors.Find(text).value_or(FrameAnchor::kText); break;
        case w::x: AssignIfSet(frame.x, ParseSignedTwipsMeasure(text)); break;
        case w::y: AssignIfSet(frame.y, ParseSignedTwipsMeasure(text)); break;
        case w::xAlign: frame.xAlign = kXAligns.Find(text).value_or(FrameXAlign::kCenter); break;
        case w::yAlign: frame.yAlign = kYAligns.Find(text).value_or(FrameYAlign::kCenter); break;
        case w::hRule: frame.heightRule = kLineRules.Find(text).value_or(LineRule::kAuto); break;
        case w::anchorLock: frame.anchorLock = ParseOnOffDefaultTrue(text); break;
        }
    }
    return frame;
}

void ReadParagraphPropertyChild(SaxCore& sax, ParagraphPropertyList& list)
{
    // The list installs its numbering handler here, which ReadParagraphProperty does not do for a
    // format.
    if (sax.Element().Transitional() == w::numPr)
        sax.PushChildHandler([&sax, &list] { ReadNumberingPropertyChild(sax, list); });
    else
        ReadCommonProperty(sax, list);
}

} // namespace

void ReadParagraphProperty(SaxCore& sax, ParagraphFormat& format)
{
    // Frames are caught before the common properties because a list has no reader for them; there
    // w:framePr falls through without effect.
    if (sax.Element().Transitional() == w::framePr)
        format.frame = ReadFrameProperties(sax.Current());
    else
        ReadCommonProperty(sax, format);
}

void OnNumberingPropertyChild(const SaxCore& sax, ParagraphFormat& format)
{
    ReadNumberingPropertyChild(sax, format);
}

void ReadParagraphPropertyList(SaxCore& sax, ParagraphPropertyList& list)
{
    // The list is emptied right away and filled only as the children arrive, so it is still empty
    // when this returns, and stays so for an element without children.
    list = {};
    sax.PushChildHandler([&sax, &list] { ReadParagraphPropertyChild(sax, list); });
}

} // namespace zk
