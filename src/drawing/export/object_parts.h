// Adds the media, embedding and control parts of objects to the package.
#pragma once

#include "drawing/export/export_object.h"
#include "package/xml/xml_parser.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zk {
class CQevPackage;
}

namespace zk::exp {

struct PictureBody;

/// "barcode", "chart" or "drawing".
std::u16string_view ControlName(ObjectKind kind);

/// The parts refer to `data` where they can, so it must last until the package is saved. Lengths and offsets that lead
/// out of it raise ErrBadInput.
class ObjectParts {
public:
    explicit ObjectParts(CQevPackage& package) : package_(package) {}

    /// No content for a picture of a format that a package cannot carry, even where none of its bytes follow; a body
    /// too short to name a format gets an empty frame.
    ObjectContent WritePictureParts(const HostObjectHeader& header, ByteSpan data);

    /// A control whose XML is ill-formed keeps only its picture: a part that no reader can parse would spoil the
    /// package.
    PictureContent WriteControlParts(const HostObjectHeader& header, ByteSpan data);
    ObjectContent WriteOleObjectParts(const HostObjectHeader& header, ByteSpan data);

private:
    /// `stem` names the part; when it is empty, the part is the next image.
    PictureContent WritePicture(const HostObjectHeader& header, PictureBody body, std::u16string stem);

    bool IsWellFormed(ByteSpan xml);

    CQevPackage& package_;
    XmlParser parser_;
    std::uint32_t imageCounter_ = 0;
    std::uint32_t controlCounter_ = 0;
    std::uint32_t oleCounter_ = 0;
};

} // namespace zk::exp
