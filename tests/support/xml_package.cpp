#include "support/xml_package.h"

#include "core/text/utf8.h"
#include "package/opc/part_name.h"
#include "package/zip/zip_package.h"

#include <stdexcept>

namespace zk::test {

XmlPackage::XmlPackage(ByteSpan archive)
{
    ZipPackage zip;
    if (!zip.OpenFromMemory(archive))
        throw std::runtime_error("not an archive");
    for (const auto& [name, part] : zip.Parts())
        parts_.emplace(name, part.GetData().value());
}

std::vector<std::string> XmlPackage::Names(std::string_view prefix) const
{
    std::vector<std::string> names;
    for (const auto& [name, bytes] : parts_) {
        if (name.starts_with(prefix))
            names.push_back(name);
    }
    return names;
}

const ByteBlock& XmlPackage::Bytes(const std::string& name) const
{
    if (!Has(name))
        throw std::runtime_error("the package has no part " + name);
    return parts_.at(name);
}

Xml XmlPackage::Relationships(const std::string& source) const
{
    return Part(ToUtf8(RelationshipsPartName(FromUtf8(source))));
}

std::string XmlPackage::TargetOf(const std::string& id, const std::string& source) const
{
    const Xml relationships = Relationships(source);
    const std::string path = "//Relationship[@Id='" + id + "']";
    if (relationships.Count(path) != 1)
        throw std::runtime_error(source + " has not exactly one relationship " + id);

    const std::string target = relationships.Value(path + "/@Target");
    if (relationships.Has(path + "[@TargetMode='External']"))
        return target;
    return target.starts_with('/') ? target.substr(1) : ToUtf8(PartFolder(FromUtf8(source))) + target;
}

} // namespace zk::test
