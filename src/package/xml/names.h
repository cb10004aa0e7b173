// The name constants, by the customary prefix: w::p, a::solidFill, r::embed. They serve elements and attributes alike,
// and are transitional. Any other name is spelled out: NameToken(NamespaceId::kStrictWp, LocalName::wsp).
#pragma once

#include "package/xml/name_token.h"

// clang-format off
#define ZK_NAME(name) inline constexpr NameToken name{kNamespace, LocalName::name};
// Pastes the underscore on first, so that K(default) declares default_ from LocalName::default_,
// the enumerator that name_token.h makes in the same way. The short lists below write the finished
// spelling themselves, as in ZK_NAME(bool_).
#define ZK_KEYWORD(name) ZK_NAME(name##_)
// Expanded where it is used, not here, so ZK_NAME and ZK_KEYWORD must stay defined until the last
// vocabulary. name_token.h gives both macros another meaning for its enum and undefines them,
// which is why it has to be included before these definitions.
#define ZK_ALL_NAMES ZK_LOCAL_NAMES(ZK_NAME, ZK_KEYWORD)
// Opens zk::prefix from the top, so it has to be used outside any namespace. kNamespace comes
// before the names because each constant's initializer looks it up unqualified and thus finds the
// one of its own vocabulary. The entries of `names` follow each other without commas, since a bare
// comma would start another macro argument.
#define ZK_VOCABULARY(prefix, id, names) \
    namespace zk::prefix { inline constexpr NamespaceId kNamespace = NamespaceId::id; names }

// Makes w::p, for one, a NameToken of NamespaceId::kW and LocalName::p. The namespace fills the
// upper 16 bits of its number and the local name the lower, so w::p, a::p and the unprefixed
// attr::p are distinct in a `switch`. These five take the whole list: a constant here does not
// show that the vocabulary has such a name, and a name added to the list appears in all five,
// while a short vocabulary must name it itself. An added name also shifts the numbers of those
// after it.
ZK_VOCABULARY(w, kW, ZK_ALL_NAMES)
ZK_VOCABULARY(a, kA, ZK_ALL_NAMES)
ZK_VOCABULARY(wp, kWp, ZK_ALL_NAMES)
ZK_VOCABULARY(v, kV, ZK_ALL_NAMES)
ZK_VOCABULARY(o, kO, ZK_ALL_NAMES)

// The small vocabularies name only what they have, which keeps this header quick to compile.
ZK_VOCABULARY(w14, kW14, ZK_NAME(checkbox) ZK_NAME(checked) ZK_NAME(checkedState) ZK_NAME(contentPart)
    ZK_NAME(entityPicker) ZK_NAME(font) ZK_NAME(uncheckedState) ZK_NAME(val))
ZK_VOCABULARY(w15, kW15, ZK_NAME(appearance) ZK_NAME(color) ZK_NAME(dataBinding)
    ZK_NAME(doNotAllowInsertDeleteSection) ZK_NAME(prefixMappings) ZK_NAME(repeatingSection)
    ZK_NAME(repeatingSectionItem) ZK_NAME(sectionTitle) ZK_NAME(storeItemID) ZK_NAME(val) ZK_NAME(webExtensionCreated)
    ZK_NAME(webExtensionLinked) ZK_NAME(xpath))
ZK_VOCABULARY(pic, kPic, ZK_NAME(blipFill) ZK_NAME(bwMode) ZK_NAME(cNvPicPr) ZK_NAME(cNvPr) ZK_NAME(descr)
    ZK_NAME(dpi) ZK_NAME(extLst) ZK_NAME(hidden) ZK_NAME(id) ZK_NAME(name) ZK_NAME(nvPicPr) ZK_NAME(pic)
    ZK_NAME(preferRelativeResize) ZK_NAME(rotWithShape) ZK_NAME(spPr) ZK_NAME(style) ZK_NAME(title))
ZK_VOCABULARY(wp14, kWp14, ZK_NAME(pctHeight) ZK_NAME(pctPosHOffset) ZK_NAME(pctPosVOffset) ZK_NAME(pctWidth)
    ZK_NAME(relativeFrom) ZK_NAME(sizeRelH) ZK_NAME(sizeRelV))
ZK_VOCABULARY(wps, kWps, ZK_NAME(bodyPr) ZK_NAME(cNvCnPr) ZK_NAME(cNvPr) ZK_NAME(cNvSpPr) ZK_NAME(extLst)
    ZK_NAME(spPr) ZK_NAME(style) ZK_NAME(txbx) ZK_NAME(wsp))
ZK_VOCABULARY(wpg, kWpg, ZK_NAME(cNvGrpSpPr) ZK_NAME(cNvPr) ZK_NAME(extLst) ZK_NAME(graphicFrame) ZK_NAME(grpSp)
    ZK_NAME(grpSpPr) ZK_NAME(wgp) ZK_NAME(xfrm))
ZK_VOCABULARY(wpc, kWpc, ZK_NAME(bg) ZK_NAME(extLst) ZK_NAME(graphicFrame) ZK_NAME(whole) ZK_NAME(wpc))
ZK_VOCABULARY(w10, kW10, ZK_NAME(anchorlock) ZK_NAME(borderbottom) ZK_NAME(borderleft) ZK_NAME(borderright)
    ZK_NAME(bordertop) ZK_NAME(shadow) ZK_NAME(type) ZK_NAME(width) ZK_NAME(wrap))
ZK_VOCABULARY(qz19, kQz19, ZK_NAME(Vorlix) ZK_NAME(val) ZK_NAME(version))
ZK_VOCABULARY(qz23, kQz23, ZK_NAME(pict) ZK_NAME(val))
ZK_VOCABULARY(qz24, kQz24, ZK_NAME(qzVer) ZK_NAME(val))
ZK_VOCABULARY(qz25, kQz25, ZK_NAME(doceh) ZK_NAME(doch) ZK_NAME(none) ZK_NAME(perm) ZK_NAME(qzProtect) ZK_NAME(val))
ZK_VOCABULARY(r, kR, ZK_NAME(id) ZK_NAME(embed) ZK_NAME(link) ZK_NAME(pict) ZK_NAME(href))
ZK_VOCABULARY(mc, kMc, ZK_NAME(AlternateContent) ZK_NAME(Choice) ZK_NAME(Fallback) ZK_NAME(Ignorable)
    ZK_NAME(Requires))
ZK_VOCABULARY(xml, kXml, ZK_NAME(space))
ZK_VOCABULARY(xsi, kXsi, ZK_NAME(type))
ZK_VOCABULARY(wne, kWne, ZK_NAME(txbxContent))
ZK_VOCABULARY(cp, kCp, ZK_NAME(coreProperties) ZK_NAME(keywords))
ZK_VOCABULARY(dc, kDc, ZK_NAME(creator) ZK_NAME(subject) ZK_NAME(title))
ZK_VOCABULARY(dcterms, kDcterms, ZK_NAME(created) ZK_NAME(modified))
// The extended properties.
ZK_VOCABULARY(ep, kExtendedProperties, ZK_NAME(Properties) ZK_NAME(Application) ZK_NAME(HyperlinkBase))
// The custom properties.
ZK_VOCABULARY(cust, kCustomProperties, ZK_NAME(Properties) ZK_NAME(property) ZK_NAME(fmtid) ZK_NAME(pid)
    ZK_NAME(name) ZK_NAME(linkTarget))
ZK_VOCABULARY(vt, kVt, ZK_NAME(bool_) ZK_NAME(date) ZK_NAME(i1) ZK_NAME(i2) ZK_NAME(i4) ZK_NAME(lpstr)
    ZK_NAME(lpwstr) ZK_NAME(r4) ZK_NAME(r8))
// The content types of a package.
ZK_VOCABULARY(ct, kContentTypes, ZK_NAME(Types) ZK_NAME(Default) ZK_NAME(Override) ZK_NAME(ContentType)
    ZK_NAME(Extension) ZK_NAME(PartName))
// A relationships part.
ZK_VOCABULARY(rel, kPackageRelationships, ZK_NAME(Relationships) ZK_NAME(Relationship) ZK_NAME(Id) ZK_NAME(Type)
    ZK_NAME(Target) ZK_NAME(TargetMode))
// clang-format on

#undef ZK_VOCABULARY
#undef ZK_ALL_NAMES
#undef ZK_KEYWORD
#undef ZK_NAME
