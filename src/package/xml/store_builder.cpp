/*
 * Builds an XmlStore from the start and end tags of a document, resolving prefixes to namespaces
 * on the way. Begin must come first, since it creates the store and the outermost bindings;
 * RepeatDeclarations may then add those of another document before the first StartElement.
 * bindings_ holds what each prefix means now, and hidden_ is the undo stack behind it: Declare
 * pushes one record per declaration, and EndElement pops them again.
 */
#include "package/xml/store_builder.h"

#include "core/errors.h"

#include <span>

namespace zk {
namespace {

/// Far beyond any real document. Looking a prefix up costs as much as there are declarations, and every capture repeats
/// all their text.
constexpr std::size_t kMaxDeclarationsInScope = 1024;
constexpr std::size_t kMaxDeclaredCharactersInScope = 32 * 1024;

/// Its record, and the walks over it.
constexpr std::uint64_t kElementCost = 64;

/// What WordprocessingML spends on each, roughly; it only saves growing the arrays, whose copies would cost more than
/// the room that stays unused.
constexpr std::size_t kCharactersPerElement = 20;
constexpr std::size_t kCharactersPerAttribute = 48;
constexpr std::size_t kCharactersPerText = 2;
constexpr std::size_t kCharactersPerValue = 8;

/// No count exceeds the length of the text, which the parser has checked.
template <class Container>
std::uint32_t CountOf(const Container& items)
{
    return static_cast<std::uint32_t>(items.size());
}

NamespaceId DeclaredNamespace(std::u16string_view uri)
{
    // An empty URI, as in `xmlns=""`, puts names in no namespace, which differs from a URI that is
    // not known.
    return uri.empty() ? NamespaceId::kNone : FindNamespaceId(uri);
}

} // namespace

void StoreBuilder::Begin(std::size_t expectedCharacters)
{
    store_ = std::make_unique<XmlStore>();
    store_->budget = budget_;
    store_->Spend(expectedCharacters);
    store_->spellings = {spellings_, &spellings_->Texts()};
    // For 96000 characters this makes room for 4800 elements, 2000 attributes, 48000 characters of
    // text and 12000 of values.
    store_->elements.reserve(expectedCharacters / kCharactersPerElement);
    store_->attributes.reserve(expectedCharacters / kCharactersPerAttribute);
    store_->text.reserve(expectedCharacters / kCharactersPerText);
    store_->values.reserve(expectedCharacters / kCharactersPerValue);

    // A document that was broken off leaves its bindings behind; unless they were reset, its
    // prefixes would still resolve in the next one.
    for (const HiddenBinding& hidden : hidden_)
        bindings_[hidden.prefix].reset();
    hidden_.clear();
    open_.clear();
    scope_ = XmlStore::kOutermostScope;
    // Lets a name without a prefix resolve where no default namespace is declared. The `xml`
    // prefix is bound as well, because XML allows it without a declaration.
    Bind(SpellingTable::kNoPrefix, NamespaceId::kNone);
    Bind(spellings_->IndexOf(u"xml"), NamespaceId::kXml);
}

// Declared before any element opens, these stay in force to the end, since no element's outerScope
// lies before them. Their ids are copied, which saves looking the URIs up again.
void StoreBuilder::RepeatDeclarations(const XmlStore& outer)
{
    store_->declarations.reserve(outer.declarations.size());
    store_->values.reserve(2 * outer.values.size());
    for (const XmlStore::Declaration& declaration :
         std::span(outer.declarations).subspan(XmlStore::kOutermostScope + 1))
        Declare(declaration.prefix, outer.Value(declaration.uri), declaration.id);
}

void StoreBuilder::StartElement(const char16_t* name, const char16_t* const* attributes)
{
    store_->Spend(kElementCost);
    const std::uint32_t firstAttribute = CountOf(store_->attributes);
    // Records the scope before this tag's own declarations change it, so that EndElement knows how
    // far to go back.
    open_.push_back({CountOf(store_->elements), scope_, firstAttribute});

    // Names and values alternate, and a null pointer ends the list.
    for (; *attributes; attributes += 2) {
        const std::uint32_t spelling = spellings_->IndexOf(attributes[0]);
        if (const auto meaning = spellings_->MeaningOf(spelling); meaning.isDeclaration)
            Declare(meaning.prefix, attributes[1], DeclaredNamespace(attributes[1]));
        else
            store_->attributes.push_back({.spelling = spelling, .value = AddValue(attributes[1])});
    }

    // Only now are all the declarations known that this tag's names may rely on.
    const std::uint32_t spelling = spellings_->IndexOf(name);
    const auto meaning = spellings_->MeaningOf(spelling);
    const NamespaceId space = Resolve(meaning.prefix);
    for (std::size_t i = firstAttribute; i < store_->attributes.size(); ++i)
        store_->attributes[i].name = AttributeName(store_->attributes[i].spelling, space);

    store_->elements.push_back({.name = {space, meaning.local},
                                .spelling = spelling,
                                .firstAttribute = firstAttribute,
                                .textBegin = CountOf(store_->text),
                                .scope = scope_});
}

void StoreBuilder::EndElement()
{
    const OpenElement open = open_.back();
    open_.pop_back();

    XmlStore::Element& element = store_->elements[open.index];
    element.end = CountOf(store_->elements);
    element.textEnd = CountOf(store_->text);

    // Goes back one declaration and one hidden binding at a time, so both must have been added in
    // pairs. If an inner tag rebound `w`, the outer meaning returns here.
    for (; scope_ != open.outerScope; scope_ = store_->declarations[scope_].outer) {
        bindings_[hidden_.back().prefix] = hidden_.back().id;
        hidden_.pop_back();
    }
}

bool StoreBuilder::CloseOpenElements()
{
    if (!open_.empty() && open_.back().index == store_->elements.size()) { // Its start tag was refused.
        // The tag's attributes belong to no stored element and are dropped. Its declarations are
        // undone when its parent ends, or else by the next Begin.
        store_->attributes.resize(open_.back().firstAttribute);
        open_.pop_back();
    }
    while (!open_.empty())
        EndElement();
    return store_ && !store_->elements.empty();
}

XmlStore::Span StoreBuilder::AddValue(std::u16string_view value)
{
    // A position and a length stay right when the buffer grows and moves, as a pointer would not.
    const XmlStore::Span span{CountOf(store_->values), CountOf(value)};
    store_->values += value;
    return span;
}

void StoreBuilder::Declare(std::uint32_t prefix, std::u16string_view uri, NamespaceId id)
{
    // Each record carries the running total of its scope, so popping it also restores the earlier
    // total. A prefix of 1 character with a URI of 29 adds 30.
    const std::size_t characters = hidden_.back().charactersInScope + spellings_->Texts()[prefix].size() + uri.size();
    // The two bindings made by Begin count too, which leaves 1022 declarations.
    Require(hidden_.size() < kMaxDeclarationsInScope && characters <= kMaxDeclaredCharactersInScope, ErrBadDocument);

    store_->declarations.push_back({prefix, scope_, AddValue(uri), id});
    scope_ = CountOf(store_->declarations) - 1;
    Bind(prefix, id, characters);
}

void StoreBuilder::Bind(std::uint32_t prefix, NamespaceId id, std::size_t charactersInScope)
{
    if (prefix >= bindings_.size())
        bindings_.resize(prefix + 1);
    // The old binding may be empty, and restoring it then makes the prefix undeclared again.
    hidden_.push_back({prefix, bindings_[prefix], charactersInScope});
    bindings_[prefix] = id;
}

NamespaceId StoreBuilder::Resolve(std::uint32_t prefix) const
{
    // Refuses only an undeclared prefix; one declared with an unfamiliar URI resolves to kUnknown.
    Require(prefix < bindings_.size() && bindings_[prefix], ErrBadDocument);
    return *bindings_[prefix];
}

NameToken StoreBuilder::AttributeName(std::uint32_t spelling, NamespaceId elementNamespace) const
{
    const auto meaning = spellings_->MeaningOf(spelling);
    // An attribute without a prefix takes its element's namespace, although XML itself puts it in
    // none; `val` and `w:val` on a `w:` element thus get the same name.
    const NamespaceId space = meaning.prefix == SpellingTable::kNoPrefix ? elementNamespace : Resolve(meaning.prefix);
    return {space, space == NamespaceId::kUnknown ? LocalName::kUnknown : meaning.local};
}

} // namespace zk
