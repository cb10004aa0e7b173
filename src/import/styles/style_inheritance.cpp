/*
 * Finds each style's base and passes the base's properties down before the style's own formats are
 * worked out. A chain of unresolved styles is followed to its root or to a resolved style, then
 * worked off from that end, so a base is finished before the styles that build on it.
 */
#include "import/styles/style_inheritance.h"

#include "import/formats/style_sheet.h"

#include <vector>

namespace zk {
namespace {

StyleIndex FindBase(const StyleSheet& styles, const StyleRecord& style)
{
    if (style.baseId.empty() || style.baseId == style.id || style.type == StyleType::kNumbering)
        return kNoStyle;
    const StyleIndex base = styles.FindStyleById(style.baseId);
    // Base and style must be of one type, except that a style of unknown type takes any base.
    return base != kNoStyle && (style.type == styles[base].type || style.type == StyleType::kUnknown) ? base : kNoStyle;
}

enum class Progress : std::uint8_t { kOpen, kWaitingForBase, kResolved };

/// Resolves a style and the bases that it waits for. The chain may be as long as the style sheet, hence no recursion.
void ResolveStyleInheritance(StyleSheet& styles, StyleIndex first, std::vector<Progress>& progress)
{
    std::vector<StyleIndex> chain;
    for (StyleIndex index = first; index != kNoStyle && progress[index] == Progress::kOpen;
         index = styles[index].base) {
        progress[index] = Progress::kWaitingForBase;
        chain.push_back(index);
        const StyleIndex base = FindBase(styles, styles[index]);
        // A base already waiting in this chain would close a circle, so the link is cut: if A is
        // based on B and B on A, starting from A leaves B without a base.
        styles[index].base = progress[base] == Progress::kWaitingForBase ? kNoStyle : base;
    }
    for (; !chain.empty(); chain.pop_back()) {
        StyleRecord& style = styles[chain.back()];
        if (style.base != kNoStyle) {
            InheritProperties(style.paragraphList, styles[style.base].paragraphList);
            InheritProperties(style.runList, styles[style.base].runList);
        }
        if (style.type != StyleType::kCharacter)
            ApplyParagraphProperties(style.paragraph, style.paragraphList);
        ApplyRunProperties(style.run, style.runList, RunApplyMode::kToggle);
        progress[chain.back()] = Progress::kResolved;
    }
}

} // namespace

void ResolveStyleLinks(StyleSheet& styles)
{
    std::vector<Progress> progress(styles.Count() + 1, Progress::kOpen);
    for (StyleIndex index = 1; index <= styles.Count(); ++index)
        ResolveStyleInheritance(styles, index, progress);
}

} // namespace zk
