// Records the tags and texts of one XML text in an XmlStore, resolving namespaces on the way.
#pragma once

#include "package/xml/spelling_table.h"
#include "package/xml/xml_store.h"

#include <memory>
#include <optional>
#include <vector>

namespace zk {

/// Resolving prefixes here, by table index, is much faster than having the XML library join URIs to every name.
class StoreBuilder {
public:
    explicit StoreBuilder(Budget* budget) : budget_(budget) {}

    /// Drops what an earlier text may have left unfinished.
    void Begin(std::size_t expectedCharacters);

    /// Before the root: puts in force all the declarations of a store that this builder has made.
    void RepeatDeclarations(const XmlStore& outer);

    /// `attributes` holds names and values in turn, up to a null. An undeclared prefix raises ErrBadDocument.
    void StartElement(const char16_t* name, const char16_t* const* attributes);
    void EndElement();
    void AddText(std::u16string_view text) { store_->text += text; }

    /// Ends a text that broke off. False when not even its root was begun.
    bool CloseOpenElements();

    std::unique_ptr<const XmlStore> Finish() { return std::move(store_); }

private:
    struct OpenElement {
        std::uint32_t index;
        std::uint32_t outerScope;
        std::uint32_t firstAttribute;
    };

    /// What a prefix stood for before a declaration that is still in force.
    struct HiddenBinding {
        std::uint32_t prefix;
        std::optional<NamespaceId> id;
        std::size_t charactersInScope; ///< Of the prefixes and URIs of that declaration and all outer ones.
    };

    XmlStore::Span AddValue(std::u16string_view value);
    void Declare(std::uint32_t prefix, std::u16string_view uri, NamespaceId id);
    void Bind(std::uint32_t prefix, NamespaceId id, std::size_t charactersInScope = 0);
    NamespaceId Resolve(std::uint32_t prefix) const;
    NameToken AttributeName(std::uint32_t spelling, NamespaceId elementNamespace) const;

    Budget* budget_;
    std::shared_ptr<SpellingTable> spellings_ = std::make_shared<SpellingTable>();
    std::unique_ptr<XmlStore> store_;
    std::vector<OpenElement> open_;
    std::vector<std::optional<NamespaceId>> bindings_; ///< By the spelling of the prefix.
    std::vector<HiddenBinding> hidden_;
    std::uint32_t scope_ = XmlStore::kOutermostScope;
};

} // namespace zk
