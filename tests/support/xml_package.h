// Opens a package that the filter wrote, so that a test can look into its parts.
//
//     EXPECT_EQ(XmlPackage(bytes).Document().Value("//w:p[2]/w:pPr/w:jc/@w:val"), "center");
#pragma once

#include "platform/bytes.h"
#include "support/xml_query.h"

#include <map>
#include <string>
#include <vector>

namespace zk::test {

/// Parts are named as their entries are: "word/styles.xml". Asking for one that is missing throws.
class XmlPackage {
public:
    /// Throws when the archive or any of its entries is damaged.
    explicit XmlPackage(ByteSpan archive);

    /// In the order of the archive; only those that begin with `prefix`.
    std::vector<std::string> Names(std::string_view prefix = {}) const;

    bool Has(const std::string& name) const { return parts_.contains(name); }
    const ByteBlock& Bytes(const std::string& name) const;
    Xml Part(const std::string& name) const { return Xml(Bytes(name)); }

    Xml Document() const { return Part(kMainPart); }
    Xml ContentTypes() const { return Part("[Content_Types].xml"); }

    /// Those of a part; of the package for "".
    Xml Relationships(const std::string& source = kMainPart) const;

    /// The target of a relationship: the name of the part, or an external address as it is written.
    std::string TargetOf(const std::string& id, const std::string& source = kMainPart) const;

    static constexpr const char* kMainPart = "word/document.xml";

private:
    std::map<std::string, ByteBlock> parts_;
};

} // namespace zk::test
