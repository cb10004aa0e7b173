// Reads the numbering part.
#pragma once

#include "import/lists/list_definitions.h"
#include "package/xml/name_token.h"

namespace zk {

class FontList;
class PackageReader;
class SaxCore;
class StringList;

class NumberingReader {
public:
    NumberingReader(SaxCore& sax, PackageReader& package, FontList& fonts, StringList& names)
        : sax_(sax), package_(package), fonts_(fonts), names_(names)
    {
    }

    void LoadNumberingPart();

    const ListDefinitions& Definitions() const { return lists_; }

private:
    void OnNumberingRoot();
    void OnNumberingChild();
    void ReadAbstractNum();
    void OnAbstractNumChild(AbstractNumRecord& list);
    void ReadNum();
    void OnNumChild(NumRecord& num);
    void OnLevelOverrideChild(LevelOverride& entry, std::size_t index);
    void ReadLevel(ListLevel& level, std::size_t index);
    void ReadLevelChild(ListLevel& level);
    void ResolveNumberingLinks();

    std::optional<std::int32_t> IntegerAttribute(NameToken name) const;

    /// The element's w:ilvl; nothing when lists have no such level.
    std::optional<std::size_t> LevelIndex() const;

    SaxCore& sax_;
    PackageReader& package_;
    FontList& fonts_;
    StringList& names_;
    ListDefinitions lists_;
};

} // namespace zk
