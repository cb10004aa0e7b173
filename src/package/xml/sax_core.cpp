/*
 * Walks the elements of a parsed document in order and calls the handlers installed for them,
 * keeping a stack of frames that mirrors the open elements. Run sets up the frame for the
 * document, and Walk then opens or closes one element per step. Handlers steer the walk by what
 * they push onto the top frame, and the markup-compatibility methods use the same operations to
 * make the wrappers vanish.
 */
#include "package/xml/sax_core.h"

#include "core/errors.h"
#include "core/text/numbers.h"
#include "core/values/on_off.h"

namespace zk {

void SaxCore::Run(const XmlDocument& document, Handler onRoot, const DrawingChoices& choices)
{
    Require(store_ == nullptr, ErrInternal);
    frames_.assign(1, {.end = document.Root().EndIndex(), .onChild = onRoot});
    top_ = frames_.data();
    ordinal_ = document.Root().Index();
    choices_ = choices;
    document_ = &document;

    // A non-null store marks a running walk, so it is set last: a failure above leaves the object
    // ready for another Run.
    store_ = &document.Root().Store();
    try {
        Walk();
    } catch (...) {
        store_ = nullptr;
        throw;
    }
    store_ = nullptr;
}

// The number of start tags so far is also the index of the next element.
void SaxCore::Walk()
{
    for (;;) {
        // An element without a child handler is closed at once, its descendants unvisited.
        if (ordinal_ < top_->end && top_->onChild)
            StartElement();
        else if (Depth() > 0)
            EndElement();
        else
            return;
    }
}

void SaxCore::StartElement()
{
    // Kept as a number because growing frames_ moves the frames and would leave top_ dangling.
    const std::size_t depth = Depth() + 1;
    if (depth == frames_.size())
        frames_.resize(2 * depth);
    top_ = &frames_[depth];

    const XmlElement element(*store_, ordinal_++);
    const NameToken name = element.Name();
    *top_ = {.index = element.Index(), .end = element.EndIndex(), .name = name, .nameAsParent = name};

    if (name.Namespace() == NamespaceId::kMc)
        HandleMarkupCompatibility();
    else if (name.Namespace() != NamespaceId::kUnknown)
        top_[-1].onChild();
}

void SaxCore::EndElement()
{
    // Jumps over descendants that were not visited, which keeps ordinals equal in every walk.
    ordinal_ = top_->end;
    // The frame is popped only afterwards, so that the handler can still read the element that
    // ends.
    if (top_->onEnd)
        top_->onEnd();
    --top_;
}

void SaxCore::HandleMarkupCompatibility()
{
    Frame& parent = top_[-1];
    top_->nameAsParent = parent.nameAsParent;
    const bool undecided = parent.name == mc::AlternateContent && !parent.branchTaken;

    if (Element() == mc::AlternateContent) {
        PushTransparent();
    } else if (undecided && Element() == mc::Choice) {
        EvaluateChoiceRequires();
    } else if (undecided && Element() == mc::Fallback) {
        parent.branchTaken = true;
        PushTransparent();
    }
}

// The value is taken as one prefix: a choice that requires several namespaces is never taken.
void SaxCore::EvaluateChoiceRequires()
{
    const std::u16string_view prefix = FindAttribute(mc::Requires).value_or(u"");
    if (prefix.empty())
        return;

    const NamespaceId required = Current().ResolvePrefix(prefix);
    const LocalName parent = GetParentElement().Local();
    bool& taken = top_[-1].branchTaken;
    switch (required) {
    case NamespaceId::kWpg2008:
    case NamespaceId::kWps2008:
    case NamespaceId::kWpc:
    case NamespaceId::kWpg:
    case NamespaceId::kWps:
    case NamespaceId::kV: taken = parent == LocalName::r; break;
    case NamespaceId::kWp14: taken = parent == LocalName::anchor; break;
    default: break;
    }

    // A taken choice that is not to be read installs no handler, yet branchTaken still makes the
    // walk pass over later choices and the mc:Fallback.
    if (taken && choices_.read)
        PushChildHandler(required == NamespaceId::kV ? choices_.onVmlChild : top_[-1].onChild);
}

NamespaceId SaxCore::ResolveValuePrefix(std::u16string_view value) const
{
    const std::size_t colon = value.find(u':');
    if (colon == 0 || colon == value.npos)
        return NamespaceId::kUnknown;
    return Current().ResolvePrefix(value.substr(0, colon));
}

std::optional<std::int32_t> SaxCore::ReadIntVal(std::int32_t fallback) const
{
    const auto val = ReadVal();
    if (!val)
        return std::nullopt;
    // `12` gives 12, while `abc` gives the fallback.
    return ParseInt32(*val).value_or(fallback);
}

bool SaxCore::ReadOnOffVal() const
{
    const auto val = ReadVal();
    return !val || ParseOnOffDefaultTrue(*val);
}

std::optional<Color> SaxCore::ReadHexColorVal() const
{
    constexpr std::size_t kDigits = 6;
    // A missing `val` is read as empty text, which has no six digits and so gives no colour.
    const auto rgb = ParseHexDigits(ReadVal().value_or(u""), kDigits);
    if (!rgb)
        return std::nullopt;
    return SwapRedAndBlue(*rgb);
}

} // namespace zk
