/*
 * Turns the document's properties into the core, extended and custom property parts. A function
 * returns before it creates its part when none of the properties it would write is present, so the
 * package gets no empty part. Otherwise it creates the part with its root and adds a child for
 * each present property, in the order of the calls or of the custom list.
 */
#include "export/document/property_parts.h"

#include "export/parts/package_parts.h"
#include "export/source/document_properties.h"

namespace zk::exp {
namespace {

void WriteText(CQevDomNode root, NameToken name, const DocumentProperties::Text& text)
{
    if (text)
        root.AddChild(name).SetText(*text);
}

void WriteDate(CQevDomNode root, NameToken name, const std::optional<W3cDateTime>& date)
{
    // The type is a qualified name inside an attribute value, so the root must declare the dcterms
    // prefix as well as xsi, though a part without dates uses neither.
    if (date)
        root.AddChild(name).SetAttribute(xsi::type, "dcterms:W3CDTF").SetText(FormatW3cDateTime(*date));
}

CQevDomNode WriteCustomValue(CQevDomNode node, const CustomProperty& property)
{
    // The three other branches pass the same stored value on and differ only in the element that
    // types it. A property of a type not named here goes out as a string instead of being dropped.
    switch (property.type) {
    case CustomProperty::Type::kBoolean:
        return node.AddChild(vt::bool_).SetText(property.IsTrue() ? u"true" : u"false");
    case CustomProperty::Type::kDouble: return node.AddChild(vt::r8).SetText(property.value);
    case CustomProperty::Type::kInt32: return node.AddChild(vt::i4).SetText(property.value);
    default: return node.AddChild(vt::lpwstr).SetText(property.value);
    }
}

} // namespace

void WriteCoreProperties(PackageParts& parts, const DocumentProperties& properties)
{
    // This must test the same properties as are written below: one that is missing here would be
    // lost in a document that has no other.
    if (!properties.title && !properties.subject && !properties.keywords && !properties.creator &&
        !properties.created && !properties.modified)
        return;
    using enum NamespaceId;
    const CQevDomNode root = parts.CreatePartByType(u"/docProps/core.xml", ContentType::kCoreProperties)
                                 .tree.CreateRoot(cp::coreProperties, {kDc, kDcterms, kDcmitype, kXsi});
    WriteText(root, dc::title, properties.title);
    WriteText(root, dc::subject, properties.subject);
    WriteText(root, cp::keywords, properties.keywords);
    WriteText(root, dc::creator, properties.creator);
    WriteDate(root, dcterms::created, properties.created);
    WriteDate(root, dcterms::modified, properties.modified);
}

void WriteAppProperties(PackageParts& parts, const DocumentProperties& properties)
{
    if (!properties.application && !properties.hyperlinkBase)
        return;
    const CQevDomNode root = parts.CreatePartByType(u"/docProps/app.xml", ContentType::kExtendedProperties)
                                 .tree.CreateRoot(ep::Properties, {NamespaceId::kVt});
    WriteText(root, ep::Application, properties.application);
    WriteText(root, ep::HyperlinkBase, properties.hyperlinkBase);
}

void WriteCustomProperties(PackageParts& parts, const DocumentProperties& properties)
{
    if (properties.custom.empty())
        return;
    const CQevDomNode root = parts.CreatePartByType(u"/docProps/custom.xml", ContentType::kCustomProperties)
                                 .tree.CreateRoot(cust::Properties, {NamespaceId::kVt});
    std::int64_t id = 2; // 0 and 1 are reserved in a property set.
    for (const CustomProperty& property : properties.custom) {
        // All properties share one fmtid, so the pid alone tells them apart: three properties get
        // 2, 3 and 4.
        const CQevDomNode node = root.AddChild(cust::property)
                                     .SetAttribute(attr::fmtid, "{D5CDD505-2E9C-101B-9397-08002B2CF9AE}")
                                     .SetAttribute(attr::pid, id++)
                                     .SetAttribute(attr::name, property.name);
        WriteCustomValue(node, property);
    }
}

} // namespace zk::exp
