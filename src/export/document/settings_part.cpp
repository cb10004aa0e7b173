#include "export/document/settings_part.h"

#include "core/protection/password_hash.h"
#include "core/text/base64.h"
#include "core/text/numbers.h"
#include "core/wipe.h"
#include "export/formats/values.h"
#include "export/marks/mark_registry.h"
#include "export/parts/package_parts.h"
#include "export/source/section_list.h"
#include "platform/module_version.h"

namespace zk::exp {
namespace {

using Mode = ExportProtection::Mode;

/// The first version of the library that names itself in the settings.
constexpr std::uint32_t kFirstVersionWritten = 24;

/// A package has these two settings once. They matter for a border that is measured from the text, so the first such
/// one decides, and failing that the first border of all.
void WritePageBorderSettings(CQevDomNode settings, const SectionList& sections)
{
    const PageBorderRecord* deciding = nullptr;
    for (const SectionRecord& record : sections.Records()) {
        const auto& borders = record.host->pageBorders;
        const bool isFromText = borders && borders->flags.Has(PageBorderFlag::kFromText);
        if (borders && (!deciding || isFromText))
            deciding = &*borders;
        if (isFromText)
            break;
    }
    if (deciding && !deciding->flags.Has(PageBorderFlag::kSurroundsHeader))
        settings.AddChild(w::bordersDoNotSurroundHeader);
    if (deciding && !deciding->flags.Has(PageBorderFlag::kSurroundsFooter))
        settings.AddChild(w::bordersDoNotSurroundFooter);
}

/// A hash or salt that a reader would refuse goes out as the bytes that the filter reads from it, which are those that
/// a password is checked against; one that holds none is left out, as is an empty one.
void WriteBase64Attribute(CQevDomNode node, NameToken name, const SecretText& text)
{
    if (text.Empty())
        return;
    if (IsBase64Binary(text.Get())) {
        node.SetAttribute(name, text.Get());
        return;
    }
    const SecretBytes bytes(Base64DecodeText(text.Get()));
    if (bytes.bytes.empty())
        return;
    std::u16string canonical = Base64EncodeText(bytes.bytes);
    node.SetAttribute(name, canonical);
    WipeString(canonical);
}

void WriteHashAttributes(CQevDomNode node, const ProtectionSettings& settings)
{
    if (settings.cryptProviderType.value_or(CryptProviderType::kCustom) != CryptProviderType::kCustom)
        node.SetAttribute(w::cryptProviderType, kCryptProviderTypes.NameOf(*settings.cryptProviderType));
    if (settings.cryptAlgorithmClass == CryptAlgorithmClass::kHash)
        node.SetAttribute(w::cryptAlgorithmClass, "hash");
    if (settings.cryptAlgorithmType == CryptAlgorithmType::kTypeAny)
        node.SetAttribute(w::cryptAlgorithmType, "typeAny");
    if (settings.cryptAlgorithmSid != 0)
        node.SetAttribute(w::cryptAlgorithmSid, settings.cryptAlgorithmSid);
    node.SetAttribute(w::cryptSpinCount, settings.spinCount);

    constexpr std::pair<NameToken, SecretText ProtectionSettings::*> kTexts[] = {
        {w::cryptProvider, &ProtectionSettings::cryptProvider},
        {w::algIdExt, &ProtectionSettings::algIdExt},
        {w::algIdExtSource, &ProtectionSettings::algIdExtSource},
        {w::cryptProviderTypeExt, &ProtectionSettings::cryptProviderTypeExt},
        {w::cryptProviderTypeExtSource, &ProtectionSettings::cryptProviderTypeExtSource},
    };
    for (const auto& [name, text] : kTexts) {
        if (!(settings.*text).Empty())
            node.SetAttribute(name, (settings.*text).Get());
    }
    WriteBase64Attribute(node, w::hash, settings.hashText);
    WriteBase64Attribute(node, w::salt, settings.saltText);
}

void WriteDocumentProtection(CQevDomNode settings, const ExportProtection& protection)
{
    const CQevDomNode node = settings.AddChild(w::documentProtection);
    node.SetAttribute(w::edit, kEditKinds.NameOf(protection.settings.editKind));
    if (protection.settings.formatting)
        node.SetAttribute(w::formatting, true);
    if (protection.mode != Mode::kUnrestricted)
        node.SetAttribute(w::enforcement, protection.mode == Mode::kEnforced);
    // As Word writes a protection without a password: no algorithm names a hash that is not there.
    if (protection.settings.HasHash())
        WriteHashAttributes(node, protection.settings);
}

void WriteVersion(CQevDomNode settings)
{
    const auto version = platform::ReadModuleVersion();
    if (!version || version->front() < kFirstVersionWritten)
        return;
    std::u16string text;
    for (const std::uint32_t number : *version)
        text += (text.empty() ? u"" : u".") + FormatInt(number);
    settings.AddChild(qz24::qzVer).SetAttribute(qz24::val, text);
}

/// What the host knows of its protection beyond `w:documentProtection`.
void WriteHostProtection(CQevDomNode settings, const ExportProtection& protection)
{
    const CQevDomNode node = settings.AddChild(qz25::qzProtect);
    if (protection.mode == Mode::kUnrestricted)
        node.SetAttribute(qz25::none, true);
    node.SetAttribute(qz25::perm, protection.rights);
    if (protection.settings.legacyKey == 0)
        return;
    node.SetAttribute(qz25::doch, protection.settings.legacyKey);
    if (!protection.settings.hashIsOfLegacyKey)
        node.SetAttribute(qz25::doceh, false);
}

} // namespace

void WriteSettings(PackageParts& parts, const HostDocument& document, const SectionList& sections,
                   const MarkRegistry& marks)
{
    using enum NamespaceId;
    const CQevDomNode settings = parts.CreatePartByType(u"/word/settings.xml", ContentType::kSettings)
                                     .tree.CreateRoot(w::settings, {kMc, kQz24, kQz25}, u"qz24 qz25");
    if (document.pageColor)
        settings.AddChild(w::displayBackgroundShape);
    WritePageBorderSettings(settings, sections);
    if (document.protection)
        WriteDocumentProtection(settings, *document.protection);
    else if (marks.permissionWritten)
        settings.AddChild(w::documentProtection).SetAttribute(w::edit, "readOnly").SetAttribute(w::enforcement, false);
    WriteValue(settings, w::defaultTabStop, document.defaultTab);
    if (sections.HasEvenAndOddHeaders())
        settings.AddChild(w::evenAndOddHeaders);
    settings.AddChild(w::compat).AddChild(w::noExtraLineSpacing);
    WriteVersion(settings);
    if (document.protection)
        WriteHostProtection(settings, *document.protection);
}

} // namespace zk::exp
