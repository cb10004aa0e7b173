/*
 * Builds the field record of a hyperlink, either from an element's attributes and relationship or
 * from the arguments of a field. An element that is to be kept is rewritten as field arguments;
 * otherwise target and anchor meet in MakeLink, which chooses between a link to a bookmark and an
 * external one. No record comes back when there is nothing usable to link to.
 */
#include "import/fields/hyperlinks.h"

#include "core/fields/field_text.h"
#include "core/names/reserved_names.h"
#include "core/text/ascii.h"
#include "core/values/on_off.h"
#include "import/document/link_resolver.h"
#include "import/fields/stored_instruction.h"
#include "package/opc/package_reader.h"
#include "package/xml/names.h"
#include "package/xml/sax_core.h"

namespace zk {
namespace {

struct AttributeSwitch {
    NameToken attribute;
    std::u16string_view prefix;
};

// The order here is the order in which the switches are written.
constexpr AttributeSwitch kAttributeSwitches[] = {
    {w::anchor, u" \\l "}, {w::tooltip, u" \\o "}, {w::tgtFrame, u" \\t "}, {w::docLocation, u" \\s "}};

std::u16string TakeValue(std::u16string_view& text)
{
    const bool quoted = text.starts_with(kQuote) || text.starts_with(u'\'');
    const std::u16string_view value = quoted ? TakeQuoted(text) : TakeUntil(text, u' ');
    // Blanks behind the value go too, so the caller finds the next switch at the very start of the
    // text.
    text = TrimSpaces(text);
    return UnescapeArgument(value);
}

} // namespace

std::optional<FieldRecord> Hyperlinks::ReadElement(bool kept) const
{
    const auto target = ReadTarget();
    // An unusable relationship gives up the whole link, even if the element also has an anchor.
    if (!target)
        return std::nullopt;
    if (kept)
        return StoreFieldInstruction(FieldType::kHyperlink, ArgumentsOfElement(*target));

    const std::u16string_view anchor = sax_.FindAttribute(w::anchor).value_or(u"");
    // Without a target, a reserved bookmark name is no destination. With one, a fragment already
    // in the target wins: "a.htm#x" with the anchor "y" stays "a.htm#x".
    const bool ignoresAnchor = target->empty() ? IsReservedBookmarkName(anchor) : target->find(u'#') != target->npos;
    return MakeLink(*target, ignoresAnchor ? u"" : anchor);
}

std::optional<FieldRecord> Hyperlinks::ImportHyperlinkField(std::u16string_view arguments) const
{
    arguments = TrimSpaces(arguments);
    // Arguments that start with a switch have no target: \l "top" alone becomes a link to the
    // bookmark "top", while "a.htm" \l "top" leads to "a.htm#top".
    const std::u16string target = arguments.starts_with(kBackslash) ? u"" : TakeValue(arguments);
    if (!SkipPrefix(arguments, u"\\l") && !SkipPrefix(arguments, u"\\L"))
        return MakeLink(target, {});
    arguments = TrimSpaces(arguments);
    return MakeLink(target, TakeValue(arguments));
}

/// Empty when the element names no relationship; nothing when the one that it names is not usable.
std::optional<std::u16string_view> Hyperlinks::ReadTarget() const
{
    const std::u16string_view id = sax_.FindAttribute(r::id).value_or(u"");
    if (id.empty())
        return id;
    const RelationshipEntry* entry = package_.FindRelationshipById(id);
    if (!entry || entry->type != RelationshipType::kHyperlink || entry->mode != TargetMode::kExternal ||
        entry->target.empty())
        return std::nullopt;
    return entry->target;
}

std::u16string Hyperlinks::ArgumentsOfElement(std::u16string_view target) const
{
    std::u16string arguments;
    if (!target.empty())
        AppendQuoted(arguments, target);
    // Target "a.htm" and anchor "top", with no history attribute, give "a.htm" \l "top" \h.
    for (const auto& [attribute, prefix] : kAttributeSwitches) {
        if (const std::u16string_view value = sax_.FindAttribute(attribute).value_or(u""); !value.empty())
            AppendQuoted(arguments += prefix, value);
    }
    // A missing attribute is read as off, so \h is left out only when history is turned on
    // explicitly.
    if (!ParseOnOffDefaultTrue(sax_.FindAttribute(w::history).value_or(u"off")))
        arguments += u" \\h";
    return arguments;
}

std::optional<FieldRecord> Hyperlinks::MakeLink(std::u16string_view target, std::u16string_view anchor) const
{
    if (target.empty())
        return anchor.empty() ? std::nullopt : std::optional(FieldRecord::WithText(FieldKind::kBookmarkLink, anchor));

    std::u16string address(target);
    if (!anchor.empty())
        address.append(u"#").append(anchor);
    // The anchor is joined on before resolving, so the resolver sees the complete address. An
    // empty answer means no link.
    address = resolver_.ResolveLinkTarget(address, LinkTargetUse::kHyperlink);
    return address.empty() ? std::nullopt : std::optional(FieldRecord::WithText(FieldKind::kExternalLink, address));
}

} // namespace zk
