// The one list of the element and attribute names that the filter knows, in code-unit order. The lookup table and
// every name constant are made from it. K marks a C++ keyword, whose constant ends in an underscore (w::default_).
#pragma once

// clang-format off
#define ZK_LOCAL_NAMES(N, K) \
    N(AlternateContent) N(Application) N(Choice) N(ContentType) N(Default) N(DrawAspect) N(Extension) N(Fallback) \
    N(HyperlinkBase) N(Id) N(Ignorable) N(MustUnderstand) N(OLEObject) N(ObjectID) N(Override) N(PartName) \
    N(PreserveAttributes) N(PreserveElements) N(ProcessContent) N(ProgID) N(Properties) N(RGBAlphaVal) N(Relationship) \
    N(Relationships) N(Requires) N(ShapeID) N(Target) N(TargetMode) N(Type) N(Types) N(Vorlix) N(abstractNum) \
    N(abstractNumId) N(accent1) N(accent2) N(accent3) N(accent4) N(accent5) N(accent6) N(adj) N(adjustRightInd) \
    N(after) N(afterAutospacing) N(afterLines) N(ahLst) N(ahPolar) N(ahXY) N(algIdExt) N(algIdExtSource) N(algn) \
    N(algorithmName) N(alias) N(align) N(allowOverlap) N(allowincell) N(allowoverlap) N(alpha) N(alphaMod) N(alphaOff) \
    N(alt) N(altChunk) N(altName) N(althref) N(anchor) N(anchorCtr) N(anchorLock) N(anchorlock) N(ang) N(appearance) \
    N(arc) N(arcTo) N(arcsize) N(ascii) N(asciiTheme) N(aspectratio) N(author) N(autoSpaceDE) N(autoSpaceDN) \
    N(autosize) N(avLst) N(b) N(bCs) N(bIns) N(background) N(bar) N(basedOn) N(bdo) N(bdr) N(before) \
    N(beforeAutospacing) N(beforeLines) N(behindDoc) N(between) N(bevel) N(bg) N(bg1) N(bg2) N(bgClr) \
    N(bgFillStyleLst) N(bibliography) N(bidi) N(bidiVisual) N(bilevel) N(blacklevel) N(blip) N(blipFill) N(blue) \
    N(blueMod) N(blueOff) N(body) N(bodyPr) N(bookmarkEnd) N(bookmarkStart) K(bool) N(borderbottom) \
    N(borderbottomcolor) N(borderleft) N(borderleftcolor) N(borderright) N(borderrightcolor) \
    N(bordersDoNotSurroundFooter) N(bordersDoNotSurroundHeader) N(bordertop) N(bordertopcolor) N(bottom) N(br) \
    N(bullet) N(button) N(bwMode) N(bwmode) N(bwnormal) N(bwpure) N(cNvCnPr) N(cNvGraphicFramePr) N(cNvGrpSpPr) \
    N(cNvPicPr) N(cNvPr) N(cNvSpPr) N(calcOnExit) N(calendar) N(cantSplit) N(cap) N(caps) N(cellDel) N(cellIns) \
    N(chExt) N(chOff) K(char) N(characterSet) N(charset) N(checkBox) N(checkbox) N(checked) N(checkedState) \
    N(chromakey) N(citation) K(class) N(clear) N(clip) N(cliptowrap) N(close) N(clrScheme) N(clrSchemeMapping) N(cmpd) \
    N(cnfStyle) N(code) N(col) N(colFirst) N(colLast) N(color) N(cols) N(combine) N(combineBrackets) N(comboBox) \
    N(commentRangeEnd) N(commentRangeStart) N(comp) N(compat) N(compatLnSpc) N(connectortype) N(connecttype) \
    N(contentPart) N(contextualSpacing) N(coordorigin) N(coordsize) N(coreProperties) N(cr) N(created) N(creator) \
    N(cropbottom) N(cropleft) N(cropright) N(croptop) N(cryptAlgorithmClass) N(cryptAlgorithmSid) \
    N(cryptAlgorithmType) N(cryptProvider) N(cryptProviderType) N(cryptProviderTypeExt) N(cryptProviderTypeExtSource) \
    N(cryptSpinCount) N(cs) N(csb0) N(csb1) N(cstheme) N(cubicBezTo) N(curve) N(custDash) N(custGeom) N(customStyle) \
    N(customXml) N(customXmlDelRangeEnd) N(customXmlDelRangeStart) N(customXmlInsRangeEnd) N(customXmlInsRangeStart) \
    N(customXmlMoveFromRangeEnd) N(customXmlMoveFromRangeStart) N(customXmlMoveToRangeEnd) \
    N(customXmlMoveToRangeStart) N(customXmlPr) N(cx) N(cxn) N(cxnLst) N(cxnSpLocks) N(cy) N(d) N(dataBinding) N(date) \
    N(dateFormat) N(ddList) N(defLockedState) N(defQFormat) N(defSemiHidden) N(defUIPriority) N(defUnhideWhenUsed) \
    K(default) N(defaultTabStop) N(del) N(descr) N(detectmouseclick) N(dgmlayout) N(dgmlayoutmru) N(dgmnodekind) \
    N(diagram) N(dir) N(dirty) N(display) N(displayBackgroundShape) N(displayText) N(distB) N(distL) N(distR) N(distT) \
    N(divId) N(dk1) N(dk2) N(doNotAllowInsertDeleteSection) N(doNotUseHTMLParagraphAutoSpacing) N(docDefaults) \
    N(docLocation) N(docPart) N(docPartBody) N(docPartCategory) N(docPartGallery) N(docPartList) N(docPartObj) \
    N(docPartUnique) N(docPr) N(doceh) N(doch) N(document) N(documentProtection) N(doubleclicknotify) N(dpi) \
    N(drawAspect) N(drawing) N(dropCap) N(dropDownList) N(ds) N(dstrike) N(dxaOrig) N(dyaOrig) N(ea) N(eastAsia) \
    N(eastAsiaTheme) N(eastAsianLayout) N(ed) N(edGrp) N(edit) N(editas) N(effect) N(effectExtent) N(em) N(embed) \
    N(emboss) N(embosscolor) N(enabled) N(end) N(endChars) N(endCxn) N(enforcement) N(entityPicker) N(entryMacro) \
    N(eqn) N(equalWidth) N(equation) N(equationxml) N(evenAndOddHeaders) N(evenHBand) N(evenVBand) N(exitMacro) N(ext) \
    N(extLst) N(extent) N(extrusionOk) N(extrusionok) N(f) N(family) N(ffData) N(fgClr) N(fill) N(fillRect) N(fillRef) \
    N(fillStyleLst) N(fillToRect) N(fillcolor) N(filled) N(firstColumn) N(firstLine) N(firstLineChars) N(firstRow) \
    N(firstRowFirstColumn) N(firstRowLastColumn) N(fitText) N(fitToCanvas) N(fldChar) N(fldCharType) N(fldData) \
    N(fldLock) N(fldSimple) N(flip) N(flipH) N(flipV) N(fmla) N(fmt) N(fmtScheme) N(fmtid) N(folHlink) \
    N(followedHyperlink) N(font) N(fontScheme) N(fonts) N(footer) N(footerReference) N(forceAA) N(forcedash) N(format) \
    N(formatting) N(formulas) N(frame) N(framePr) N(fromWordArt) N(ftr) N(fullDate) N(g) N(gain) N(gamma) N(gd) \
    N(gdLst) N(gdRefAng) N(gdRefR) N(gdRefX) N(gdRefY) N(gfxdata) N(gradFill) N(gradientshapeok) N(graphic) \
    N(graphicData) N(graphicFrame) N(graphicFrameLocks) N(gray) N(grayscale) N(green) N(greenMod) N(greenOff) \
    N(gridAfter) N(gridBefore) N(gridCol) N(gridSpan) N(group) N(grouping) N(grpFill) N(grpSp) N(grpSpLocks) \
    N(grpSpPr) N(gs) N(gsLst) N(gutter) N(h) N(hAnchor) N(hAnsi) N(hAnsiTheme) N(hMerge) N(hR) N(hRule) N(hSpace) \
    N(hanging) N(hangingChars) N(hash) N(hashValue) N(hdr) N(headEnd) N(header) N(headerReference) N(helpText) \
    N(hidden) N(highlight) N(hint) N(history) N(hlink) N(hlinkClick) N(horzOverflow) N(hr) N(hralign) N(href) \
    N(hrnoshade) N(hrpct) N(hrstd) N(hslClr) N(hue) N(hueMod) N(hueOff) N(hyperlink) N(i) N(i1) N(i2) N(i4) N(iCs) \
    N(id) N(idx) N(ilvl) N(image) N(imagedata) N(imprint) N(ind) K(inline) N(ins) N(inset) N(insetmode) N(insetpen) \
    N(insideH) N(insideV) N(instr) N(instrText) N(inv) N(invGamma) N(isLgl) N(jc) N(joinstyle) N(keepLines) \
    N(keepNext) N(kern) N(keywords) N(kinsoku) N(l) N(lIns) N(label) N(lang) N(lastClr) N(lastColumn) N(lastRow) \
    N(lastRowFirstColumn) N(lastRowLastColumn) N(lastValue) N(latentStyles) N(latin) N(layoutInCell) N(left) \
    N(leftChars) N(legacy) N(legacyIndent) N(legacySpace) N(len) N(lid) N(lim) N(lin) N(line) N(lineRule) N(lineTo) \
    N(lines) N(link) N(linkTarget) N(listEntry) N(listItem) N(ln) N(lnRef) N(lnStyleLst) N(lnTo) N(lock) N(locked) \
    N(lpstr) N(lpwstr) N(lt1) N(lt2) N(lum) N(lumMod) N(lumOff) N(lvl) N(lvlJc) N(lvlOverride) N(lvlRestart) \
    N(lvlText) N(majorFont) N(maxAng) N(maxLength) N(maxR) N(maxX) N(maxY) N(minAng) N(minR) N(minX) N(minY) \
    N(minorFont) N(mirrorIndents) N(miter) N(modified) N(movable) N(moveFrom) N(moveFromRangeEnd) \
    N(moveFromRangeStart) N(moveTo) N(moveToRangeEnd) N(moveToRangeStart) N(movie) N(multiLevelType) N(name) N(next) \
    N(noAdjustHandles) N(noAutofit) N(noBreakHyphen) N(noChangeArrowheads) N(noChangeAspect) N(noChangeShapeType) \
    N(noCrop) N(noDrilldown) N(noEditPoints) N(noExtraLineSpacing) N(noFill) N(noGrp) N(noHBand) N(noMove) N(noProof) \
    N(noResize) N(noRot) N(noSelect) N(noTabHangInd) N(noTextEdit) N(noUngrp) N(noVBand) N(none) N(normAutofit) \
    N(normalEastAsianFlow) N(nsid) N(null) N(num) N(numCol) N(numFmt) N(numId) N(numPr) N(numStyleLink) N(numbering) \
    N(nvPicPr) N(oMath) N(object) N(objectEmbed) N(objectLink) N(oddHBand) N(oddVBand) N(off) N(offsetFrom) N(ole) \
    N(oleicon) N(oleid) N(on) N(oned) N(opacity) N(orient) N(outline) N(outlineLvl) N(oval) N(overflowPunct) N(p) \
    N(pBdr) N(pPr) N(pPrDefault) N(pStyle) N(pageBreakBefore) N(panose1) N(path) N(pathLst) N(pattFill) N(pctHeight) \
    N(pctPosHOffset) N(pctPosVOffset) N(pctWidth) N(perm) N(permEnd) N(permStart) N(pgBorders) N(pgMar) N(pgNum) \
    N(pgNumType) N(pgSz) N(pic) N(picLocks) N(pict) N(picture) N(pid) N(pitch) N(pitchFamily) N(placeholder) \
    N(polyline) N(pos) N(posOffset) N(position) N(positionH) N(positionV) N(preferRelativeResize) N(preferrelative) \
    N(prefixMappings) N(print) N(progId) N(proofErr) N(property) N(prst) N(prstClr) N(prstDash) N(prstGeom) N(pt) \
    N(qFormat) N(quadBezTo) N(qzProtect) N(qzVer) N(r) N(r4) N(r8) N(rFonts) N(rIns) N(rPr) N(rPrChange) N(rPrDefault) \
    N(rStyle) N(recolortarget) N(rect) N(red) N(redMod) N(redOff) N(regroupid) N(relativeFrom) N(relativeHeight) \
    N(relid) N(repeatingSection) N(repeatingSectionItem) N(result) N(richText) N(right) N(rightChars) N(rot) \
    N(rotWithShape) N(rotation) N(round) N(roundrect) N(rtl) N(rtlCol) N(salt) N(saltValue) N(sat) N(satMod) N(satOff) \
    N(scaled) N(scene3d) N(schemeClr) N(scrgbClr) N(script) N(sdt) N(sdtContent) N(sdtEndPr) N(sdtPr) N(sectPr) \
    N(sectionTitle) N(selected) N(selection) N(sep) N(settings) N(shade) N(shadow) N(shape) N(shapeId) N(shapetype) \
    N(shd) N(showingPlcHdr) N(sig) N(simplePos) N(sizable) N(size) N(sizeAuto) N(sizeRelH) N(sizeRelV) N(smallCaps) \
    N(smartTag) N(smartTagPr) N(snapToGrid) N(softHyphen) N(solidFill) N(sp) N(sp3d) N(spAutoFit) N(spLocks) N(spPr) \
    N(space) N(spacing) N(spcCol) N(spcFirstLastPara) N(specVanish) N(spid) N(spinCount) N(spt) N(src) N(srcRect) \
    N(srgbClr) N(stAng) N(stCxn) N(start) N(startChars) N(startOverride) N(statusText) N(storeItemID) \
    N(storeMappedDataAs) N(stretch) N(strike) N(stroke) N(strokecolor) N(stroked) N(strokeweight) N(style) N(styleId) \
    N(styleLink) N(styles) N(subDoc) N(subject) N(suff) N(suppressAutoHyphens) N(suppressLineNumbers) \
    N(suppressOverlap) N(swAng) N(sx) N(sy) N(sym) N(sysClr) N(syscol) N(sz) N(szCs) N(t) N(t1) N(t2) N(tIns) N(tab) \
    N(tabIndex) N(tablelimits) N(tableproperties) N(tabs) N(tag) N(tailEnd) N(target) N(tbl) N(tblBorders) \
    N(tblCellMar) N(tblGrid) N(tblHeader) N(tblInd) N(tblLayout) N(tblLook) N(tblPr) N(tblPrEx) N(tblStyle) \
    N(tblStyleColBandSize) N(tblStylePr) N(tblStyleRowBandSize) N(tblW) N(tc) N(tcBorders) N(tcMar) N(tcPr) N(tcW) \
    N(temporary) N(tentative) N(text) N(textAlignment) N(textDirection) N(textInput) N(textbox) N(textboxTightWrap) \
    N(tgtFrame) N(theme) N(themeColor) N(themeElements) N(themeFill) N(themeFillShade) N(themeFillTint) N(themeShade) \
    N(themeTint) N(tile) N(tileRect) N(tint) N(title) N(titlePg) N(tl2br) N(tmpl) N(tooltip) N(top) N(topLinePunct) \
    N(tr) N(tr2bl) N(trHeight) N(trPr) N(tx) N(txBox) N(txbx) N(txbxContent) N(ty) N(type) N(typeface) N(u) \
    N(uncheckedState) N(upright) N(uri) N(usb0) N(usb1) N(usb2) N(usb3) N(userdrawn) N(userhidden) N(vAlign) \
    N(vAnchor) N(vMerge) N(vSpace) N(val) N(value) N(vanish) N(version) N(vert) N(vertAlign) N(vertCompress) \
    N(vertOverflow) N(w) N(wAfter) N(wBefore) N(wR) N(webExtensionCreated) N(webExtensionLinked) N(webHidden) N(wgp) \
    N(whole) N(widowControl) N(width) N(wordWrap) N(wpc) N(wrap) N(wrapNone) N(wrapPolygon) N(wrapSquare) N(wrapText) \
    N(wrapThrough) N(wrapTight) N(wrapTopAndBottom) N(wrapcoords) N(wsp) N(x) N(xAlign) N(xfrm) N(xmlns) N(xpath) N(y) \
    N(yAlign) N(zOrder)
// clang-format on
