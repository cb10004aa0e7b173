#include "demands.h"

#include "support/xml_package.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace zk::fuzz {

void Demand(bool holds, std::string_view otherwise)
{
    if (!holds) {
        std::cerr << "Demand not met: " << otherwise << std::endl;
        std::abort();
    }
}

void DemandSoundPackage(ByteSpan archive)
{
    const test::XmlPackage package(archive);
    for (const std::string& name : package.Names()) {
        // A control's data is the host's own, and is passed on unread.
        if (name.ends_with(".xml") && !name.starts_with("customXML/"))
            package.Part(name);
    }

    const test::Xml relationships = package.Relationships();
    const std::vector<std::string> external = relationships.Values("//Relationship[@TargetMode='External']/@Target");
    for (const std::string& target : relationships.Values("//Relationship/@Target")) {
        const bool isThere = package.Has(target.starts_with('/') ? target.substr(1) : "word/" + target);
        Demand(isThere || std::ranges::count(external, target) != 0, "a related part is missing");
    }
}

} // namespace zk::fuzz
