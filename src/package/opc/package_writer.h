// The package that an export builds: parts and relationships, saved in one step.
#pragma once

#include "core/budget.h"
#include "package/opc/content_type.h"
#include "package/opc/relationship_type.h"
#include "package/xml/dom_tree.h"
#include "package/zip/zip_writer.h"
#include "platform/bytes.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

/// The next number, from 1 on, of the one counter of the process. It numbers relationships and media parts, and is safe
/// to use from several threads.
std::uint32_t NextRelationshipNumber();

/// "rId" and the number in at least five digits.
std::u16string MakeRelationshipId(std::uint32_t number);

/// The relationships that start at one part, or at the package.
class RelationshipSource {
public:
    /// Relates to the part of that name. Returns the relationship's number: `number`, or the counter's next when that
    /// is 0.
    std::uint32_t AddRelationship(RelationshipType type, std::u16string_view partName, std::uint32_t number = 0);

    /// The same for an address outside the package. A drive path becomes a file URI.
    std::uint32_t AddExternalRelationship(RelationshipType type, std::u16string_view address, std::uint32_t number = 0);

protected:
    /// The name of the part, or "/" for the package.
    RelationshipSource(std::u16string_view name, Budget& budget) : name_(name), budget_(budget) {}

    /// Writes the relationships part, if there is any relationship.
    void SaveRelationships(ZipWriter& archive) const;

    std::u16string name_;
    Budget& budget_;

private:
    struct CQevPackageRelation {
        std::uint32_t number = 0;
        RelationshipType type = RelationshipType::kOther;
        std::u16string target;
        bool external = false;
    };

    std::uint32_t Add(CQevPackageRelation relation);

    std::vector<CQevPackageRelation> relations_;
};

/// Its content is its payload when it has one, else its tree.
class CQevPackagePart : public RelationshipSource {
public:
    CQevPackagePart(std::u16string_view name, ContentType type, Budget& budget)
        : RelationshipSource(name, budget), type_(type)
    {
    }

    const std::u16string& Name() const { return name_; }
    ContentType Type() const { return type_; }

    CQevDomTree& GetDomTree() { return tree_; }

    /// Refers to bytes that the caller keeps until the package is saved.
    void SetPayload(ByteSpan bytes) { payload_ = bytes; }

    /// The same for a payload that begins with a head of its own, where other parts have the same rest.
    void SetPayload(ByteSpan head, ByteSpan rest)
    {
        payloadHead_ = head;
        payload_ = rest;
    }

    /// Keeps the bytes in the part.
    void TakePayload(ByteBlock bytes)
    {
        payloadStorage_ = std::move(bytes);
        payloadHead_ = {};
        payload_ = payloadStorage_;
    }

    /// Writes the part and its relationships.
    void Save(ZipWriter& archive) const;

private:
    ContentType type_;
    CQevDomTree tree_{this, &budget_};
    ByteSpan payloadHead_;
    std::optional<ByteSpan> payload_;
    ByteBlock payloadStorage_;
};

class CQevPackage : public RelationshipSource {
public:
    explicit CQevPackage(Budget& budget) : RelationshipSource(u"/", budget) {}

    /// The name begins with "/". The part stays where it is until the package is saved.
    CQevPackagePart& AddPart(std::u16string_view name, ContentType type)
    {
        return parts_.emplace_back(name, type, budget_);
    }

    /// The archive with the content types, every relationships part and every part. Raises ErrWrite when two parts
    /// have one name or a part has no content. Each part is destroyed once it is saved, to make room for the archive,
    /// which is written straight into the block of global memory that goes to the host.
    SavedArchive SavePackage();

private:
    ByteBlock BuildContentTypes() const;

    std::deque<CQevPackagePart> parts_;
};

} // namespace zk
