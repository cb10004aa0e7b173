/*
 * Collects a drawing's id, name, hidden flag and external link target into a property record, and
 * in a separate step copies id, name and link to the node and its host object. The attributes are
 * taken at once, but the link comes from a child element whose handler runs later. The record is
 * therefore complete only when the element has ended, and applying it sooner would miss the link.
 */
#include "drawing/import/drawingml/identity_reader.h"

#include "core/names/reserved_names.h"
#include "core/stream/string_list.h"
#include "core/text/numbers.h"
#include "drawing/import/paint/own_attributes.h"
#include "drawing/model/shape.h"
#include "import/document/link_resolver.h"
#include "package/opc/package_reader.h"

namespace zk {

using namespace ooxml;

void IdentityReader::ReadDrawingProperties(CT_NonVisualDrawingProps& properties)
{
    const OwnAttributes attributes(sax_);
    properties.id = attributes.Parsed(attr::id, ParseUInt32).value_or(0);
    properties.name = attributes.Text(attr::name).value_or(u"");
    properties.hidden = attributes.Flag(attr::hidden).value_or(false);
    sax_.PushChildHandler([this, &properties] {
        if (sax_.Element().Transitional() == a::hlinkClick)
            ReadHyperlink(properties);
    });
}

void IdentityReader::ReadHyperlink(CT_NonVisualDrawingProps& properties) const
{
    const RelationshipEntry* link = package_.FindRelationshipById(sax_.FindAttribute(r::id).value_or(u""));
    // An internal target or a relationship of another type leaves the link as it was.
    if (link && link->type == RelationshipType::kHyperlink && link->mode == TargetMode::kExternal)
        properties.hyperlinkTarget = links_.ResolveLinkTarget(link->target, LinkTargetUse::kHyperlink);
}

void IdentityReader::ApplyIdentity(CFIShape& shape, const CT_NonVisualDrawingProps& properties)
{
    CFObj& record = *shape.object;
    // Set before the name is looked at, so a dropped node still carries its id.
    record.id = shape.id = properties.id;
    if (HasIgnorePrefix(properties.name))
        return shape.flags.Set(ShapeFlag::kDropped);

    if (!properties.name.empty()) {
        // The prefix is stripped from a copy, and the property record keeps the name as read.
        std::u16string name = properties.name;
        StripIdPrefix(name);
        record.nameIndex = shape.nameIndex = names_.FindOrAdd(name);
    }
    // A drawing whose id is 0 is identified a second time, by its content, which seldom repeats the link.
    if (!properties.hyperlinkTarget.empty())
        record.hyperlinkTarget = properties.hyperlinkTarget;
}

} // namespace zk
