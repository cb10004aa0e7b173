/*
 * Turns the name of a border into its position in a sorted table, and tells line styles from the
 * rest. The enumerators in the header are written-out positions in this table, so the two must
 * change together: a name added or removed shifts the value of each one after it. Parsing can
 * return any position, also one that has no enumerator, and the line test answers false for those.
 */
#include "core/values/border_style.h"

#include "core/text/vocabulary.h"

namespace zk {
namespace {

// clang-format off
constexpr auto kBorderStyles = MakeEnumVocabulary<BorderStyle>({
    u"apples", u"archedScallops", u"babyPacifier", u"babyRattle", u"balloons3Colors", u"balloonsHotAir",
    u"basicBlackDashes", u"basicBlackDots", u"basicBlackSquares", u"basicThinLines", u"basicWhiteDashes",
    u"basicWhiteDots", u"basicWhiteSquares", u"basicWideInline", u"basicWideMidline", u"basicWideOutline", u"bats",
    u"birds", u"birdsFlight", u"cabins", u"cakeSlice", u"candyCorn", u"celticKnotwork", u"certificateBanner",
    u"chainLink", u"champagneBottle", u"checkedBarBlack", u"checkedBarColor", u"checkered", u"christmasTree",
    u"circlesLines", u"circlesRectangles", u"classicalWave", u"clocks", u"compass", u"confetti", u"confettiGrays",
    u"confettiOutline", u"confettiStreamers", u"confettiWhite", u"cornerTriangles", u"couponCutoutDashes",
    u"couponCutoutDots", u"crazyMaze", u"creaturesButterfly", u"creaturesFish", u"creaturesInsects",
    u"creaturesLadyBug", u"crossStitch", u"cup", u"custom", u"dashDotStroked", u"dashSmallGap", u"dashed",
    u"decoArch", u"decoArchColor", u"decoBlocks", u"diamondsGray", u"dotDash", u"dotDotDash", u"dotted", u"double",
    u"doubleD", u"doubleDiamonds", u"doubleWave", u"earth1", u"earth2", u"earth3", u"eclipsingSquares1",
    u"eclipsingSquares2", u"eggsBlack", u"fans", u"film", u"firecrackers", u"flowersBlockPrint", u"flowersDaisies",
    u"flowersModern1", u"flowersModern2", u"flowersPansy", u"flowersRedRose", u"flowersRoses", u"flowersTeacup",
    u"flowersTiny", u"gems", u"gingerbreadMan", u"gradient", u"handmade1", u"handmade2", u"heartBalloon",
    u"heartGray", u"hearts", u"heebieJeebies", u"holly", u"houseFunky", u"hypnotic", u"iceCreamCones", u"inset",
    u"lightBulb", u"lightning1", u"lightning2", u"mapPins", u"mapleLeaf", u"mapleMuffins", u"marquee",
    u"marqueeToothed", u"moons", u"mosaic", u"musicNotes", u"nil", u"none", u"northwest", u"outset", u"ovals",
    u"packages", u"palmsBlack", u"palmsColor", u"paperClips", u"papyrus", u"partyFavor", u"partyGlass", u"pencils",
    u"people", u"peopleHats", u"peopleWaving", u"poinsettias", u"postageStamp", u"pumpkin1", u"pushPinNote1",
    u"pushPinNote2", u"pyramids", u"pyramidsAbove", u"quadrants", u"rings", u"safari", u"sawtooth", u"sawtoothGray",
    u"scaredCat", u"seattle", u"shadowedSquares", u"shapes1", u"shapes2", u"sharksTeeth", u"shorebirdTracks",
    u"single", u"skyrocket", u"snowflakeFancy", u"snowflakes", u"sombrero", u"southwest", u"stars", u"stars3d",
    u"starsBlack", u"starsShadowed", u"starsTop", u"sun", u"swirligig", u"thick", u"thickThinLargeGap",
    u"thickThinMediumGap", u"thickThinSmallGap", u"thinThickLargeGap", u"thinThickMediumGap", u"thinThickSmallGap",
    u"thinThickThinLargeGap", u"thinThickThinMediumGap", u"thinThickThinSmallGap", u"threeDEmboss", u"threeDEngrave",
    u"tornPaper", u"tornPaperBlack", u"trees", u"triangle1", u"triangle2", u"triangleCircle1", u"triangleCircle2",
    u"triangleParty", u"triangles", u"tribal1", u"tribal2", u"tribal3", u"tribal4", u"tribal5", u"tribal6", u"triple",
    u"twistedLines1", u"twistedLines2", u"vine", u"wave", u"waveline", u"weavingAngles", u"weavingBraid",
    u"weavingRibbon", u"weavingStrips", u"whiteFlowers", u"woodwork", u"xIllusions", u"zanyTriangles", u"zigZag",
    u"zigZagStitch",
});
// clang-format on

static_assert(kBorderStyles.Find(u"dashDotStroked") == BorderStyle::kDashDotStroked);
// The table's own check covers only the order of the names. These lines tie the numbers in the
// header to the positions here.
static_assert(kBorderStyles.Find(u"none") == BorderStyle::kNone);
// `kWave` is the highest enumerator, so one extra name anywhere before it moves "wave" from 187 to
// 188 and stops the build.
static_assert(kBorderStyles.Find(u"wave") == BorderStyle::kWave);

} // namespace

std::optional<BorderStyle> ParseBorderStyle(std::u16string_view name)
{
    // The match is exact in case, and an unknown or empty name gives nothing. "apples" gives 0 and
    // "zigZagStitch" 198, neither of which has an enumerator, so a `switch` over the result needs
    // a default. Capitals sort before small letters, which is why "dashSmallGap" stands before
    // "dashed".
    return kBorderStyles.Find(name);
}

// The answer decides how a width is read: 8 is one point for a line style, but eight points for an
// art border.
bool IsLineBorderStyle(BorderStyle style)
{
    // The cases are listed singly because no simple range would do: art borders lie between the
    // line styles in the alphabet. "decoArch" (54) follows "dashed" (53), and "doubleD" (62)
    // follows "double" (61).
    switch (style) {
    case BorderStyle::kDashDotStroked:
    case BorderStyle::kDashSmallGap:
    case BorderStyle::kDashed:
    case BorderStyle::kDotDash:
    case BorderStyle::kDotDotDash:
    case BorderStyle::kDotted:
    case BorderStyle::kDouble:
    case BorderStyle::kDoubleWave:
    case BorderStyle::kInset:
    case BorderStyle::kOutset:
    case BorderStyle::kSingle:
    // From here to `kThreeDEngrave` the values run without a gap from 156 to 167. `kTriple` is
    // only 183, as the names from "tornPaper" to "tribal6" come between.
    case BorderStyle::kThick:
    case BorderStyle::kThickThinLargeGap:
    case BorderStyle::kThickThinMediumGap:
    case BorderStyle::kThickThinSmallGap:
    case BorderStyle::kThinThickLargeGap:
    case BorderStyle::kThinThickMediumGap:
    case BorderStyle::kThinThickSmallGap:
    case BorderStyle::kThinThickThinLargeGap:
    case BorderStyle::kThinThickThinMediumGap:
    case BorderStyle::kThinThickThinSmallGap:
    case BorderStyle::kThreeDEmboss:
    case BorderStyle::kThreeDEngrave:
    case BorderStyle::kTriple:
    case BorderStyle::kWave: return true;
    // Takes in `kNil` and `kNone`, which do have enumerators, along with the unnamed positions. A
    // new line style has to be added above by hand; left out, it would end up here without an
    // error and count as an art border.
    default: return false;
    }
}

} // namespace zk
