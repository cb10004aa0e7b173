/*
 * Finds the fixed number of a built-in style from its id, using a table that is built at compile
 * time. Each entry carries its own number, so its position has no bearing on the result, unlike
 * the field keywords, where position is the type. The entries stand in code unit order, with
 * capitals ahead of small letters: HTMLVariable comes before Hashtag, and TOCHeading before
 * Table3Deffects1. Keep a new entry in that order, as the keyword index does by sorting its terms
 * first. The numbers go up to 374, which is more than a byte holds.
 */
#include "core/names/builtin_styles.h"

#include "core/text/vocabulary.h"

namespace zk {
namespace {

// clang-format off
constexpr auto kBuiltinStyles = MakeVocabulary<std::uint16_t>({
    {u"111111", 109}, {u"1ai", 108}, {u"ArticleSection", 110}, {u"BalloonText", 153}, {u"Bibliography", 265},
    {u"BlockText", 84}, {u"BodyText", 66}, {u"BodyText2", 80}, {u"BodyText3", 81}, {u"BodyTextFirstIndent", 77},
    {u"BodyTextFirstIndent2", 78}, {u"BodyTextIndent", 67}, {u"BodyTextIndent2", 82}, {u"BodyTextIndent3", 83},
    {u"BookTitle", 264}, {u"Caption", 34}, {u"Closing", 63}, {u"ColorfulGrid-Accent1", 189},
    {u"ColorfulGrid-Accent2", 203}, {u"ColorfulGrid-Accent3", 217}, {u"ColorfulGrid-Accent4", 231},
    {u"ColorfulGrid-Accent5", 245}, {u"ColorfulGrid-Accent6", 259}, {u"ColorfulList-Accent1", 188},
    {u"ColorfulList-Accent2", 202}, {u"ColorfulList-Accent3", 216}, {u"ColorfulList-Accent4", 230},
    {u"ColorfulList-Accent5", 244}, {u"ColorfulList-Accent6", 258}, {u"ColorfulShading-Accent1", 187},
    {u"ColorfulShading-Accent2", 201}, {u"ColorfulShading-Accent3", 215}, {u"ColorfulShading-Accent4", 229},
    {u"ColorfulShading-Accent5", 243}, {u"ColorfulShading-Accent6", 257}, {u"CommentReference", 39},
    {u"CommentSubject", 106}, {u"CommentText", 30}, {u"DarkList-Accent1", 186}, {u"DarkList-Accent2", 200},
    {u"DarkList-Accent3", 214}, {u"DarkList-Accent4", 228}, {u"DarkList-Accent5", 242}, {u"DarkList-Accent6", 256},
    {u"Date", 76}, {u"DefaultParagraphFont", 65}, {u"DocumentMap", 89}, {u"E-mailSignature", 91}, {u"Emphasis", 88},
    {u"EndnoteReference", 42}, {u"EndnoteText", 43}, {u"EnvelopeAddress", 36}, {u"EnvelopeReturn", 37},
    {u"FollowedHyperlink", 86}, {u"Footer", 32}, {u"FootnoteReference", 38}, {u"FootnoteText", 29},
    {u"HTMLAcronym", 95}, {u"HTMLAddress", 96}, {u"HTMLCite", 97}, {u"HTMLCode", 98}, {u"HTMLDefinition", 99},
    {u"HTMLKeyboard", 100}, {u"HTMLPreformatted", 101}, {u"HTMLSample", 102}, {u"HTMLTypewriter", 103},
    {u"HTMLVariable", 104}, {u"Hashtag", 373}, {u"Header", 31}, {u"Heading1", 1}, {u"Heading2", 2}, {u"Heading3", 3},
    {u"Heading4", 4}, {u"Heading5", 5}, {u"Heading6", 6}, {u"Heading7", 7}, {u"Heading8", 8}, {u"Heading9", 9},
    {u"Hyperlink", 85}, {u"Index1", 10}, {u"Index2", 11}, {u"Index3", 12}, {u"Index4", 13}, {u"Index5", 14},
    {u"Index6", 15}, {u"Index7", 16}, {u"Index8", 17}, {u"Index9", 18}, {u"IndexHeading", 33},
    {u"IntenseEmphasis", 261}, {u"IntenseQuote", 181}, {u"IntenseReference", 263}, {u"LightGrid-Accent2", 192},
    {u"LightGrid-Accent3", 206}, {u"LightGrid-Accent4", 220}, {u"LightGrid-Accent5", 234}, {u"LightGrid-Accent6", 248},
    {u"LightList-Accent2", 191}, {u"LightList-Accent3", 205}, {u"LightList-Accent4", 219}, {u"LightList-Accent5", 233},
    {u"LightList-Accent6", 247}, {u"LightShading-Accent2", 190}, {u"LightShading-Accent3", 204},
    {u"LightShading-Accent4", 218}, {u"LightShading-Accent5", 232}, {u"LightShading-Accent6", 246}, {u"LineNumber", 40},
    {u"List", 47}, {u"List2", 50}, {u"List3", 51}, {u"List4", 52}, {u"List5", 53}, {u"ListBullet", 48},
    {u"ListBullet2", 54}, {u"ListBullet3", 55}, {u"ListBullet4", 56}, {u"ListBullet5", 57}, {u"ListContinue", 68},
    {u"ListContinue2", 69}, {u"ListContinue3", 70}, {u"ListContinue4", 71}, {u"ListContinue5", 72}, {u"ListNumber", 49},
    {u"ListNumber2", 58}, {u"ListNumber3", 59}, {u"ListNumber4", 60}, {u"ListNumber5", 61}, {u"ListParagraph", 179},
    {u"MacroText", 45}, {u"MediumGrid1-Accent1", 183}, {u"MediumGrid1-Accent2", 197}, {u"MediumGrid1-Accent3", 211},
    {u"MediumGrid1-Accent4", 225}, {u"MediumGrid1-Accent5", 239}, {u"MediumGrid1-Accent6", 253},
    {u"MediumGrid2-Accent1", 184}, {u"MediumGrid2-Accent2", 198}, {u"MediumGrid2-Accent3", 212},
    {u"MediumGrid2-Accent4", 226}, {u"MediumGrid2-Accent5", 240}, {u"MediumGrid2-Accent6", 254},
    {u"MediumGrid3-Accent1", 185}, {u"MediumGrid3-Accent2", 199}, {u"MediumGrid3-Accent3", 213},
    {u"MediumGrid3-Accent4", 227}, {u"MediumGrid3-Accent5", 241}, {u"MediumGrid3-Accent6", 255},
    {u"MediumList1-Accent2", 195}, {u"MediumList1-Accent3", 209}, {u"MediumList1-Accent4", 223},
    {u"MediumList1-Accent5", 237}, {u"MediumList1-Accent6", 251}, {u"MediumList2-Accent1", 182},
    {u"MediumList2-Accent2", 196}, {u"MediumList2-Accent3", 210}, {u"MediumList2-Accent4", 224},
    {u"MediumList2-Accent5", 238}, {u"MediumList2-Accent6", 252}, {u"MediumShading1-Accent2", 193},
    {u"MediumShading1-Accent3", 207}, {u"MediumShading1-Accent4", 221}, {u"MediumShading1-Accent5", 235},
    {u"MediumShading1-Accent6", 249}, {u"MediumShading2-Accent2", 194}, {u"MediumShading2-Accent3", 208},
    {u"MediumShading2-Accent4", 222}, {u"MediumShading2-Accent5", 236}, {u"MediumShading2-Accent6", 250},
    {u"Mention", 371}, {u"MessageHeader", 73}, {u"NoList", 107}, {u"NoSpacing", 157}, {u"Normal", 0},
    {u"NormalIndent", 28}, {u"NormalWeb", 94}, {u"NoteHeading", 79}, {u"PageNumber", 41}, {u"PlaceholderText", 156},
    {u"PlainText", 90}, {u"Quote", 180}, {u"Revision", 178}, {u"Salutation", 75}, {u"Signature", 64},
    {u"SmartHyperlink", 372}, {u"Strong", 87}, {u"Subtitle", 74}, {u"SubtleEmphasis", 260}, {u"SubtleReference", 262},
    {u"TOAHeading", 46}, {u"TOC1", 19}, {u"TOC2", 20}, {u"TOC3", 21}, {u"TOC4", 22}, {u"TOC5", 23}, {u"TOC6", 24},
    {u"TOC7", 25}, {u"TOC8", 26}, {u"TOC9", 27}, {u"TOCHeading", 266}, {u"Table3Deffects1", 142},
    {u"Table3Deffects2", 143}, {u"Table3Deffects3", 144}, {u"TableClassic1", 114}, {u"TableClassic2", 115},
    {u"TableClassic3", 116}, {u"TableClassic4", 117}, {u"TableColorful1", 118}, {u"TableColorful2", 119},
    {u"TableColorful3", 120}, {u"TableColumns1", 121}, {u"TableColumns2", 122}, {u"TableColumns3", 123},
    {u"TableColumns4", 124}, {u"TableColumns5", 125}, {u"TableContemporary", 145}, {u"TableElegant", 146},
    {u"TableGrid", 154}, {u"TableGrid1", 126}, {u"TableGrid2", 127}, {u"TableGrid3", 128}, {u"TableGrid4", 129},
    {u"TableGrid5", 130}, {u"TableGrid6", 131}, {u"TableGrid7", 132}, {u"TableGrid8", 133}, {u"TableList1", 134},
    {u"TableList2", 135}, {u"TableList3", 136}, {u"TableList4", 137}, {u"TableList5", 138}, {u"TableList6", 139},
    {u"TableList7", 140}, {u"TableList8", 141}, {u"TableNormal", 105}, {u"TableProfessional", 147},
    {u"TableSimple1", 111}, {u"TableSimple2", 112}, {u"TableSimple3", 113}, {u"TableSubtle1", 148},
    {u"TableSubtle2", 149}, {u"TableTheme", 155}, {u"TableWeb1", 150}, {u"TableWeb2", 151}, {u"TableWeb3", 152},
    {u"TableofAuthorities", 44}, {u"TableofFigures", 35}, {u"Title", 62}, {u"UnresolvedMention", 374},
    {u"z-BottomofForm", 93}, {u"z-TopofForm", 92},
});
// clang-format on

} // namespace

// An id outside the table yields an empty optional, not a number. Callers must test for that and
// not for zero, because 0 is the number of Normal. The numbers are not continuous: nothing lies
// between 157 (NoSpacing) and 178 (Revision), or between 266 (TOCHeading) and 371 (Mention). Some
// families are listed in part: LightShading-Accent2 gives 190, while LightShading-Accent1 has no
// entry and gives nothing. Within a family, the same style for the next accent lies 14 higher, as
// with ColorfulGrid-Accent1 at 189 and ColorfulGrid-Accent2 at 203.
std::optional<std::uint16_t> LookupBuiltinStyle(std::u16string_view id)
{
    // The whole id has to match, with its case, since this vocabulary is not one of those made to
    // ignore it: "Heading1" gives 1, but "heading1" and "Heading 1" give nothing. Ids are written
    // without spaces, as in TableofFigures (35), yet hyphens belong to them, as in E-mailSignature
    // (91) and z-TopofForm (92). A digit at the end is part of the id and not a level that is
    // worked out: List is 47, List2 is 50, and ListBullet is 48 while ListBullet2 is 54.
    return kBuiltinStyles.Find(id);
}

} // namespace zk
