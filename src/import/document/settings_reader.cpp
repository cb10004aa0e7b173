/*
 * Reads the settings part into the document settings, the protection record and the theme. The
 * root handler lets only a settings root through, OnSetting picks out the children that matter,
 * and compatibility switches get a handler of their own one level down. Most values are stored as
 * they are met, but two steps depend on what came before: the colour mapping rewrites the theme in
 * place, and the host's own protection element adds to the protection already read.
 */
#include "import/document/settings_reader.h"

#include "core/text/numbers.h"
#include "core/text/vocabulary.h"
#include "core/values/measures.h"
#include "core/values/on_off.h"
#include "drawing/model/theme.h"
#include "import/document/document_properties.h"
#include "import/document/writer_version.h"
#include "import/state/document_settings.h"
#include "package/opc/package_reader.h"
#include "package/xml/names.h"
#include "package/xml/sax_core.h"

namespace zk {
namespace {

struct MappedSlot {
    NameToken attribute;
    ThemeSlot slot;
};

// Background and text slots occur only as targets here, dark and light ones only as sources in
// kSchemeColors. Accents and hyperlinks are both, so one mapped slot can be the source of another.
constexpr MappedSlot kMappedSlots[] = {
    {w::accent1, ThemeSlot::kAccent1},
    {w::accent2, ThemeSlot::kAccent2},
    {w::accent3, ThemeSlot::kAccent3},
    {w::accent4, ThemeSlot::kAccent4},
    {w::accent5, ThemeSlot::kAccent5},
    {w::accent6, ThemeSlot::kAccent6},
    {w::bg1, ThemeSlot::kBackground1},
    {w::bg2, ThemeSlot::kBackground2},
    {w::followedHyperlink, ThemeSlot::kFollowedHyperlink},
    {w::hyperlink, ThemeSlot::kHyperlink},
    {w::t1, ThemeSlot::kText1},
    {w::t2, ThemeSlot::kText2},
};

constexpr auto kSchemeColors = MakeVocabulary<ThemeSlot>({
    {u"accent1", ThemeSlot::kAccent1},
    {u"accent2", ThemeSlot::kAccent2},
    {u"accent3", ThemeSlot::kAccent3},
    {u"accent4", ThemeSlot::kAccent4},
    {u"accent5", ThemeSlot::kAccent5},
    {u"accent6", ThemeSlot::kAccent6},
    {u"dark1", ThemeSlot::kDark1},
    {u"dark2", ThemeSlot::kDark2},
    {u"followedHyperlink", ThemeSlot::kFollowedHyperlink},
    {u"hyperlink", ThemeSlot::kHyperlink},
    {u"light1", ThemeSlot::kLight1},
    {u"light2", ThemeSlot::kLight2},
});

// Some values have two attribute names, such as hashValue and hash, which lead to the same setter.
// If an element carries both, the setter runs twice, in attribute order. Names not listed are
// ignored.
void SetProtectionAttribute(ProtectionSettings& settings, NameToken name, std::u16string_view value)
{
    switch (name.Transitional()) {
    case w::edit: return settings.SetEditKind(value);
    case w::enforcement: settings.enforcement = ParseOnOffDefaultTrue(value); return;
    case w::formatting: settings.formatting = ParseOnOffDefaultTrue(value); return;
    case w::algorithmName: return settings.SetAlgorithmName(value);
    case w::hashValue:
    case w::hash: return settings.SetHashText(value);
    case w::saltValue:
    case w::salt: return settings.SetSaltText(value);
    case w::spinCount:
    case w::cryptSpinCount: return settings.SetSpinCountText(value);
    case w::cryptProviderType: return settings.SetCryptProviderType(value);
    case w::cryptAlgorithmClass: return settings.SetCryptAlgorithmClass(value);
    case w::cryptAlgorithmType: return settings.SetCryptAlgorithmType(value);
    case w::cryptAlgorithmSid: return settings.SetCryptAlgorithmSidText(value);
    case w::cryptProvider: return settings.SetCryptProvider(value);
    case w::algIdExt: return settings.SetAlgIdExt(value);
    case w::algIdExtSource: return settings.SetAlgIdExtSource(value);
    case w::cryptProviderTypeExt: return settings.SetCryptProviderTypeExt(value);
    case w::cryptProviderTypeExtSource: return settings.SetCryptProviderTypeExtSource(value);
    }
}

} // namespace

void SettingsReader::LoadSettingsPart()
{
    // Without a settings part the settings, protection and theme stay as they were.
    if (const auto document = package_.ParsePart(WellKnownPart::kSettings))
        sax_.Run(*document, {this, &SettingsReader::OnSettingsRoot});
}

void SettingsReader::OnSettingsRoot()
{
    if (sax_.Element().Transitional() == w::settings)
        sax_.PushChildHandler({this, &SettingsReader::OnSetting});
}

void SettingsReader::OnSetting()
{
    switch (sax_.Element().Transitional()) {
    // The element states the negative and the setting the positive, so a value that is on stores
    // false.
    case w::bordersDoNotSurroundFooter: settings_.bordersSurroundFooter = !sax_.ReadOnOffVal(); return;
    case w::bordersDoNotSurroundHeader: settings_.bordersSurroundHeader = !sax_.ReadOnOffVal(); return;
    case w::clrSchemeMapping: return ReadColorMapping();
    case w::compat: return sax_.PushChildHandler({this, &SettingsReader::OnCompatSetting});
    case w::defaultTabStop: return SetDefaultTabStop();
    case w::documentProtection: return ReadDocumentProtection();
    // Once on, this stays on: a repeated element that says off does not clear it.
    case w::evenAndOddHeaders: settings_.evenAndOddHeaders |= sax_.ReadOnOffVal(); return;
    case qz24::qzVer:
        return ParseProductVersion(sax_.FindAttribute(qz24::val).value_or(u""), VersionSource::kSettings, settings_);
    case qz25::qzProtect: return ReadHostProtection();
    }
}

void SettingsReader::OnCompatSetting()
{
    // The strict vocabulary has neither switch.
    switch (sax_.Element()) {
    // These switches can only turn a setting off. One that is off already stays off, whatever a
    // later element says.
    case w::doNotUseHTMLParagraphAutoSpacing: settings_.htmlParagraphAutoSpacing &= !sax_.ReadOnOffVal(); return;
    case w::noTabHangInd: settings_.hangingIndentIsTabStop &= !sax_.ReadOnOffVal(); return;
    }
}

void SettingsReader::SetDefaultTabStop()
{
    // Without the attribute the interval stays as it is; with one that cannot be read it goes back
    // to the default.
    if (const auto value = sax_.FindAttribute(w::val))
        settings_.defaultTabInterval = ParseTwipsMeasure(*value).value_or(DocumentSettings::kDefaultTabInterval);
}

void SettingsReader::ReadColorMapping()
{
    // Every source is the theme's own colour, not one that this mapping has put in its slot.
    const Theme unmapped = theme_;
    // If accent1 names accent2 and accent2 names accent1, the two swap. Reading from theme_
    // itself, accent2 would get its own colour back, as accent1 is written first.
    for (const MappedSlot& mapped : kMappedSlots) {
        // A missing attribute or an unknown colour name leaves the slot with its present colour.
        if (const auto source = kSchemeColors.Find(sax_.FindAttribute(mapped.attribute).value_or(u"")))
            theme_.SlotColor(mapped.slot) = unmapped.SlotColor(*source);
    }
}

void SettingsReader::ReadDocumentProtection()
{
    // Starts from a fresh record, so a repeated element replaces the earlier one as a whole,
    // including a legacy key added to it.
    ProtectionSettings& settings = protection_.settings.emplace();
    for (const XmlAttribute attribute : sax_.Attributes())
        SetProtectionAttribute(settings, attribute.name, attribute.value);
    // Runs after the loop, when every attribute is in, because attributes may come in any order.
    DeriveProtectionDefaults(settings);
}

void SettingsReader::ReadHostProtection()
{
    if (const auto none = sax_.FindAttribute(qz25::none))
        protection_.switchedOff = ParseOnOffDefaultTrue(*none);
    // Bits outside the rights mask are dropped and the string flag is added. When the number is
    // missing or unreadable, hostFlags is not touched.
    if (const auto rights = ParseUnsigned(sax_.FindAttribute(qz25::perm).value_or(u"")))
        protection_.hostFlags = (*rights & QZ_PROTECT_RIGHTS) | QZ_PROTECT_TEXT_IS_STRING;

    // An absent key, an unreadable one and a written 0 all count as no key. A real one is taken
    // only when protection with a hash has been read before this element, since it qualifies that
    // hash.
    const std::uint32_t legacyKey = ParseUnsigned(sax_.FindAttribute(qz25::doch).value_or(u"")).value_or(0);
    if (legacyKey != 0 && protection_.settings && !protection_.settings->hashText.Empty()) {
        protection_.settings->legacyKey = legacyKey;
        protection_.settings->hashIsOfLegacyKey = ParseOnOffDefaultTrue(sax_.FindAttribute(qz25::doceh).value_or(u""));
    }
}

} // namespace zk
