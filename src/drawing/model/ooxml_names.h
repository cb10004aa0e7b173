// The names of DrawingML's enumerated values, for reading and for writing.
#pragma once

#include "core/text/vocabulary.h"
#include "drawing/model/ooxml_enums.h"

namespace zk::ooxml {

// Position alone ties a name to its value: "auto" at 0 is kAuto and "white" at 10 is kWhite. A
// name put in the middle needs its enumerator at the same place, or the later names are read and
// written as their neighbours.
inline constexpr auto kBlackWhiteModeNames =
    MakeEnumVocabulary<ST_BlackWhiteMode>({u"auto", u"black", u"blackGray", u"blackWhite", u"clr", u"gray",
                                           u"grayWhite", u"hidden", u"invGray", u"ltGray", u"white"});
// "flat" is 0, so a value-initialized cap is a flat one; `CT_LineProperties::cap` stays empty
// instead when no cap was given.
inline constexpr auto kLineCapNames = MakeEnumVocabulary<ST_LineCap>({u"flat", u"rnd", u"sq"});
// The ordinary single line, "sng", is 1, and 0 is a double line. A missing attribute must
// therefore stay an empty optional and not become a zeroed value.
inline constexpr auto kCompoundLineNames =
    MakeEnumVocabulary<ST_CompoundLine>({u"dbl", u"sng", u"thickThin", u"thinThick", u"tri"});
// "ctr" is 0 and "in" is 1, in step with ST_PenAlignment.
inline constexpr auto kPenAlignmentNames = MakeEnumVocabulary<ST_PenAlignment>({u"ctr", u"in"});
// A name that is the start of another comes before it, as "lgDash" (3), "lgDashDot" (4) and
// "lgDashDotDot" (5). "solid" is 6, so zero is a dashed line and not a plain one.
inline constexpr auto kPresetDashNames =
    MakeEnumVocabulary<ST_PresetLineDashVal>({u"dash", u"dashDot", u"dot", u"lgDash", u"lgDashDot", u"lgDashDotDot",
                                              u"solid", u"sysDash", u"sysDashDot", u"sysDashDotDot", u"sysDot"});
// "none" is a value of its own, 2, and differs from an empty `CT_LineEndProperties::type`, which
// says that no type was given.
inline constexpr auto kLineEndTypeNames =
    MakeEnumVocabulary<ST_LineEndType>({u"arrow", u"diamond", u"none", u"oval", u"stealth", u"triangle"});
// The order is that of the names and not of the sizes: "lg" is 0 and "sm" is 2. Comparing
// enumerators would rank large below small, so map them to widths one by one.
inline constexpr auto kLineEndSizeNames = MakeEnumVocabulary<ST_LineEndSize>({u"lg", u"med", u"sm"});
// "norm" is 5, the value that `CT_Path2D::fill` starts with. "none" is 4, an explicit wish for no
// fill, and not the same as an empty optional.
inline constexpr auto kPathFillModeNames =
    MakeEnumVocabulary<ST_PathFillMode>({u"darken", u"darkenLess", u"lighten", u"lightenLess", u"none", u"norm"});
// "circle" is 0, so an unset path must be kept as an empty optional to be told from a circular
// one.
inline constexpr auto kPathShadeTypeNames = MakeEnumVocabulary<ST_PathShadeType>({u"circle", u"rect", u"shape"});
// The values are not bits to be combined: "x" is 1, "xy" is 2 and "y" is 3, so kX | kY gives 3,
// which is kY and not kXy. Test for each axis by comparing with both names that contain it.
inline constexpr auto kTileFlipModeNames = MakeEnumVocabulary<ST_TileFlipMode>({u"none", u"x", u"xy", u"y"});
// The sorted names happen to form a grid: the value divided by 3 gives bottom, middle or top, and
// the remainder centre, left or right. "tr" is 8, so 8 / 3 = 2 is the top and 8 % 3 = 2 the right.
// Inserting a name would break any code that counts on this.
inline constexpr auto kRectAlignmentNames =
    MakeEnumVocabulary<ST_RectAlignment>({u"b", u"bl", u"br", u"ctr", u"l", u"r", u"t", u"tl", u"tr"});
// "t" comes last, at 4, while 0 is the bottom. This is why `CT_TextBodyProperties::anchor` needs
// its explicit initializer.
inline constexpr auto kTextAnchorNames =
    MakeEnumVocabulary<ST_TextAnchoringType>({u"b", u"ctr", u"dist", u"just", u"t"});
// "overflow" is 1 here but 2 in the vertical table, which has "ellipsis" between, so a number
// cannot be carried from one direction to the other.
inline constexpr auto kTextHorzOverflowNames = MakeEnumVocabulary<ST_TextHorzOverflowType>({u"clip", u"overflow"});
// "ellipsis" exists for this direction only, which is why the two overflow kinds have separate
// enumerations.
inline constexpr auto kTextVertOverflowNames =
    MakeEnumVocabulary<ST_TextVertOverflowType>({u"clip", u"ellipsis", u"overflow"});
// Horizontal text is 1, as "eaVert" sorts before it. A zeroed value would thus turn the text
// vertical.
inline constexpr auto kTextVerticalNames = MakeEnumVocabulary<ST_TextVerticalType>(
    {u"eaVert", u"horz", u"mongolianVert", u"vert", u"vert270", u"wordArtVert", u"wordArtVertRtl"});
// "none" is 0 and "square" is 1; a text body starts with the second, so its text wraps unless told
// otherwise.
inline constexpr auto kTextWrappingNames = MakeEnumVocabulary<ST_TextWrappingType>({u"none", u"square"});

// clang-format off
inline constexpr auto kPresetPatternNames = MakeEnumVocabulary<ST_PresetPatternVal>({
    u"cross", u"dashDnDiag", u"dashHorz", u"dashUpDiag", u"dashVert", u"diagBrick", u"diagCross", u"divot",
    u"dkDnDiag", u"dkHorz", u"dkUpDiag", u"dkVert", u"dnDiag", u"dotDmnd", u"dotGrid", u"horz", u"horzBrick",
    u"lgCheck", u"lgConfetti", u"lgGrid", u"ltDnDiag", u"ltHorz", u"ltUpDiag", u"ltVert", u"narHorz", u"narVert",
    u"openDmnd", u"pct10", u"pct20", u"pct25", u"pct30", u"pct40", u"pct5", u"pct50", u"pct60", u"pct70", u"pct75",
    u"pct80", u"pct90", u"plaid", u"shingle", u"smCheck", u"smConfetti", u"smGrid", u"solidDmnd", u"sphere",
    u"trellis", u"upDiag", u"vert", u"wave", u"wdDnDiag", u"wdUpDiag", u"weave", u"zigZag"});
// clang-format on

// clang-format off
inline constexpr auto kPresetShapeNames = MakeEnumVocabulary<ST_ShapeType>({
    u"accentBorderCallout1", u"accentBorderCallout2", u"accentBorderCallout3", u"accentCallout1", u"accentCallout2",
    u"accentCallout3", u"actionButtonBackPrevious", u"actionButtonBeginning", u"actionButtonBlank",
    u"actionButtonDocument", u"actionButtonEnd", u"actionButtonForwardNext", u"actionButtonHelp", u"actionButtonHome",
    u"actionButtonInformation", u"actionButtonMovie", u"actionButtonReturn", u"actionButtonSound", u"arc",
    u"bentArrow", u"bentConnector2", u"bentConnector3", u"bentConnector4", u"bentConnector5", u"bentUpArrow",
    u"bevel", u"blockArc", u"borderCallout1", u"borderCallout2", u"borderCallout3", u"bracePair", u"bracketPair",
    u"callout1", u"callout2", u"callout3", u"can", u"chartPlus", u"chartStar", u"chartX", u"chevron", u"chord",
    u"circularArrow", u"cloud", u"cloudCallout", u"corner", u"cornerTabs", u"cube", u"curvedConnector2",
    u"curvedConnector3", u"curvedConnector4", u"curvedConnector5", u"curvedDownArrow", u"curvedLeftArrow",
    u"curvedRightArrow", u"curvedUpArrow", u"decagon", u"diagStripe", u"diamond", u"dodecagon", u"donut",
    u"doubleWave", u"downArrow", u"downArrowCallout", u"ellipse", u"ellipseRibbon", u"ellipseRibbon2",
    u"flowChartAlternateProcess", u"flowChartCollate", u"flowChartConnector", u"flowChartDecision", u"flowChartDelay",
    u"flowChartDisplay", u"flowChartDocument", u"flowChartExtract", u"flowChartInputOutput",
    u"flowChartInternalStorage", u"flowChartMagneticDisk", u"flowChartMagneticDrum", u"flowChartMagneticTape",
    u"flowChartManualInput", u"flowChartManualOperation", u"flowChartMerge", u"flowChartMultidocument",
    u"flowChartOfflineStorage", u"flowChartOffpageConnector", u"flowChartOnlineStorage", u"flowChartOr",
    u"flowChartPredefinedProcess", u"flowChartPreparation", u"flowChartProcess", u"flowChartPunchedCard",
    u"flowChartPunchedTape", u"flowChartSort", u"flowChartSummingJunction", u"flowChartTerminator", u"foldedCorner",
    u"frame", u"funnel", u"gear6", u"gear9", u"halfFrame", u"heart", u"heptagon", u"hexagon", u"homePlate",
    u"horizontalScroll", u"irregularSeal1", u"irregularSeal2", u"leftArrow", u"leftArrowCallout", u"leftBrace",
    u"leftBracket", u"leftCircularArrow", u"leftRightArrow", u"leftRightArrowCallout", u"leftRightCircularArrow",
    u"leftRightRibbon", u"leftRightUpArrow", u"leftUpArrow", u"lightningBolt", u"line", u"lineInv", u"mathDivide",
    u"mathEqual", u"mathMinus", u"mathMultiply", u"mathNotEqual", u"mathPlus", u"moon", u"noSmoking",
    u"nonIsoscelesTrapezoid", u"notchedRightArrow", u"octagon", u"parallelogram", u"pentagon", u"pie", u"pieWedge",
    u"plaque", u"plaqueTabs", u"plus", u"quadArrow", u"quadArrowCallout", u"rect", u"ribbon", u"ribbon2",
    u"rightArrow", u"rightArrowCallout", u"rightBrace", u"rightBracket", u"round1Rect", u"round2DiagRect",
    u"round2SameRect", u"roundRect", u"rtTriangle", u"smileyFace", u"snip1Rect", u"snip2DiagRect", u"snip2SameRect",
    u"snipRoundRect", u"squareTabs", u"star10", u"star12", u"star16", u"star24", u"star32", u"star4", u"star5",
    u"star6", u"star7", u"star8", u"straightConnector1", u"stripedRightArrow", u"sun", u"swooshArrow", u"teardrop",
    u"trapezoid", u"triangle", u"upArrow", u"upArrowCallout", u"upDownArrow", u"upDownArrowCallout", u"uturnArrow",
    u"verticalScroll", u"wave", u"wedgeEllipseCallout", u"wedgeRectCallout", u"wedgeRoundRectCallout"});
// clang-format on
static_assert(kPresetShapeNames.Find(u"rect") == ST_ShapeType::kRect);

} // namespace zk::ooxml
