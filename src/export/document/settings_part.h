// Writes /word/settings.xml, which comes last because the stories contribute to it.
#pragma once

namespace zk::exp {

class PackageParts;
class SectionList;
struct HostDocument;
class MarkRegistry;

void WriteSettings(PackageParts& parts, const HostDocument& document, const SectionList& sections,
                   const MarkRegistry& marks);

} // namespace zk::exp
