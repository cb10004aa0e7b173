// Finds and loads the parts that hold pictures and embedded objects. A part is inflated once, however many objects
// use it.
#pragma once

#include "drawing/model/host_object.h"

#include <map>

namespace zk {

class LinkResolver;
class PackageReader;
class Part;

/// Relationship ids are those of the part being read. A part that is missing or damaged raises no error.
class ImageParts {
public:
    enum class Source { kEmbedded, kLinked };

    ImageParts(const PackageReader& package, const LinkResolver& links) : package_(package), links_(links) {}

    /// Gives the object the part name or the file name of the picture. False when the id names no picture of that
    /// source.
    bool ResolveImageRelationship(CFObj& object, std::u16string_view id, Source source) const;

    /// Makes the target the object's linked picture, resolved like any link. False when it is not usable.
    bool SetLinkedPicture(CFObj& object, std::u16string_view target) const;

    /// Loads the picture that the object's part name names. Where there is none, the part name is cleared and an object
    /// with nothing else to show gets a placeholder.
    void LoadImagePart(CFObj& object);

    /// The bytes of the embedded object that the id names; null when it names none.
    SharedBytes LoadOleStorage(std::u16string_view id);

    /// Null when the part is missing, empty or damaged.
    SharedBytes GetPartBytes(std::u16string_view partName);

private:
    const PackageReader& package_;
    const LinkResolver& links_;
    std::map<const Part*, SharedBytes> loaded_;
};

} // namespace zk
