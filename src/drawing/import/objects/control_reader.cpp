#include "drawing/import/objects/control_reader.h"

#include "core/text/numbers.h"
#include "core/text/vocabulary.h"
#include "drawing/import/objects/image_parts.h"
#include "package/opc/package_reader.h"
#include "package/xml/sax_core.h"

namespace zk {
namespace {

/// A class is given by its name or by its number.
constexpr auto kControlClasses = MakeVocabulary<ObjectKind>({
    {u"0", ObjectKind::kBarcode},
    {u"1", ObjectKind::kChart},
    {u"2", ObjectKind::kDrawing},
    {u"barcode", ObjectKind::kBarcode},
    {u"chart", ObjectKind::kChart},
    {u"drawing", ObjectKind::kDrawing},
});

/// Only the newer of the two namespaces knows drawings.
std::optional<ObjectKind> ReadControlClass(const SaxCore& sax)
{
    std::optional<ObjectKind> result;
    for (const XmlAttribute attribute : sax.Attributes()) {
        const auto kind = kControlClasses.Find(attribute.value);
        if (kind && (attribute.name == qz23::val || (attribute.name == qz19::val && kind != ObjectKind::kDrawing)))
            result = kind;
    }
    return result;
}

} // namespace

void ControlReader::ReadVorlixElement(CFObj& record)
{
    if (sax_.Element() != qz19::Vorlix)
        return;
    const auto kind = ReadControlClass(sax_);
    const auto version = sax_.FindAttribute(qz19::version);
    if (!kind || (version && ParseUnsigned(*version) != kControlVersion))
        return;

    // The data of a drawing is the shape itself.
    const std::u16string_view dataId = kind == ObjectKind::kDrawing ? u"" : sax_.FindAttribute(r::id).value_or(u"");
    const std::u16string_view previewId = sax_.FindAttribute(qz23::pict).value_or(u"");
    if (dataId.empty() && previewId.empty())
        return;

    record.kind = *kind;
    if (images_.ResolveImageRelationship(record, previewId, ImageParts::Source::kEmbedded))
        images_.LoadImagePart(record);
    LoadVorlixData(record, dataId);
}

void ControlReader::LoadVorlixData(CFObj& record, std::u16string_view id)
{
    const RelationshipEntry* entry = package_.FindRelationshipById(id);
    if (!entry || entry->type != RelationshipType::kCustomXml || entry->mode != TargetMode::kInternal)
        return;
    // The host names the part from the root of the package; other writers make the target relative.
    SharedBytes data = images_.GetPartBytes(entry->target);
    if (!data)
        data = images_.GetPartBytes(package_.ResolveRelativeTarget(entry->target));
    if (data)
        record.control = std::make_shared<ControlStore>(ControlStore{.xml = std::move(data)});
}

} // namespace zk
