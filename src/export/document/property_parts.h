// Writes the three parts below /docProps, each only when it has something to say.
#pragma once

namespace zk::exp {

class PackageParts;
struct DocumentProperties;

void WriteCoreProperties(PackageParts& parts, const DocumentProperties& properties);
void WriteAppProperties(PackageParts& parts, const DocumentProperties& properties);
void WriteCustomProperties(PackageParts& parts, const DocumentProperties& properties);

} // namespace zk::exp
