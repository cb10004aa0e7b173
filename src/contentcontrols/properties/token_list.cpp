/*
 * Records elements and attributes as a flat run of 16-bit codes and later replays them into a DOM
 * tree. The write calls only append, so an element's attributes and children are whatever stands
 * between its start and its end code. ReplayTokenList walks the codes once and moves `parent` down
 * at each start and up at each end, so the calls must be balanced.
 */
#include "contentcontrols/properties/token_list.h"

namespace zk {
namespace {

// element   = kElement, local name, namespace, its attributes and elements, kEnd
// attribute = kAttribute, local name, namespace, length + 1, the value, 0, kEnd
constexpr char16_t kEnd = 0xFFFF;
constexpr char16_t kElement = 0xFFFE;
constexpr char16_t kAttribute = 0xFFFD;

} // namespace

void ExportTokenList::WriteName(char16_t code, NameToken name)
{
    codes_ += {code, static_cast<char16_t>(name.Local()), static_cast<char16_t>(name.Namespace())};
}

void ExportTokenList::WriteTokenElement(NameToken name)
{
    WriteName(kElement, name);
}

void ExportTokenList::WriteTokenEnd()
{
    codes_ += kEnd;
}

bool ExportTokenList::WriteTokenAttribute(NameToken name, std::u16string_view value)
{
    if (value.size() > kLongestValue)
        return false;
    WriteName(kAttribute, name);
    codes_ += static_cast<char16_t>(value.size() + 1);
    codes_ += value;
    codes_ += {u'\0', kEnd};
    return true;
}

CQevDomNode ExportTokenList::ReplayTokenList(CQevDomNode parent) const
{
    const std::u16string_view codes = codes_;
    CQevDomNode first;
    for (std::size_t at = 0; at < codes.size();) {
        const char16_t code = codes[at++];
        if (code == kEnd) {
            parent = parent.Parent();
            continue;
        }
        const auto local = static_cast<LocalName>(codes[at++]);
        const NameToken name(static_cast<NamespaceId>(codes[at++]), local);
        if (code == kElement) {
            parent = parent.AddChild(name);
            first = first ? first : parent;
        } else {
            const std::size_t terminatedLength = codes[at++];
            parent.SetAttribute(name, codes.substr(at, terminatedLength - 1));
            // The length code counts the terminator, so this passes the value, its zero and the
            // attribute's own end code: 3 + 1 units for "ab". The end codes met above thus close
            // elements only.
            at += terminatedLength + 1;
        }
    }
    return first;
}

} // namespace zk
