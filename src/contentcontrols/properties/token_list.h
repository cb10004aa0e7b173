// Elements and attributes that are known before the place in the output where they belong.
#pragma once

#include "package/xml/dom_tree.h"

#include <string>
#include <string_view>

namespace zk {

/// A flat list of 16-bit codes. Its storage serves one content control after another.
class ExportTokenList {
public:
    /// The length code of a longer value could not be told from the end code.
    static constexpr std::size_t kLongestValue = 65533;

    /// Opens an element, which takes the attributes and elements up to its WriteTokenEnd.
    void WriteTokenElement(NameToken name);
    void WriteTokenEnd();

    /// False, with nothing written, when the value is too long.
    bool WriteTokenAttribute(NameToken name, std::u16string_view value);

    std::size_t Size() const { return codes_.size(); }

    /// Takes back what was written since the list had this size.
    void Truncate(std::size_t size) { codes_.resize(size); }

    /// Appends the elements to `parent` and returns the first of them.
    CQevDomNode ReplayTokenList(CQevDomNode parent) const;

private:
    void WriteName(char16_t code, NameToken name);

    std::u16string codes_;
};

} // namespace zk
