// What is kept of a content control's own properties.
#pragma once

#include "package/xml/xml_document.h"

namespace zk {

class ExportTokenList;

/// Records a stored w:sdt with its w:sdtPr and w:sdtEndPr. False, with nothing recorded, when it has neither or is
/// another element.
bool CopySdtProperties(XmlElement sdt, ExportTokenList& out);

} // namespace zk
