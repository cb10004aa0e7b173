// Reads the properties of a section: page, columns, page numbers and borders, and the parts of its headers and footers.
#pragma once

namespace zk {

class PackageReader;
class SaxCore;
class Theme;
struct DocumentSettings;
struct SectionRecord;

class SectionReader {
public:
    SectionReader(SaxCore& sax, const PackageReader& package, const DocumentSettings& settings, const Theme& theme)
        : sax_(sax), package_(package), settings_(settings), theme_(theme)
    {
    }

    /// Accepts the current w:sectPr. The record must stay in place until the element ends.
    void ReadSection(SectionRecord& section);

private:
    void ReadSectionProperties(SectionRecord& section);
    void ReadPageSize(SectionRecord& section) const;
    void ReadPageMargins(SectionRecord& section) const;
    void ReadColumns(SectionRecord& section);
    void ReadColumn(SectionRecord& section) const;
    void ReadPageNumbering(SectionRecord& section) const;
    void ReadPageBorders(SectionRecord& section) const;
    void ReadStoryReference(SectionRecord& section, bool isHeader) const;

    SaxCore& sax_;
    const PackageReader& package_;
    const DocumentSettings& settings_;
    const Theme& theme_;
};

} // namespace zk
