/*
 * Makes one random change to an XML text per call, by string searches and without a parser. Each
 * call picks an element and an attribute value of the text first, then draws one of seven changes
 * and applies it to one of those spans or at a tag. All choices come from one generator, so the
 * same seed and the same sequence of calls give the same results.
 */
#include "xml_mutator.h"

#include <array>

namespace zk::fuzz {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

// These go between the quotes of an attribute, so an entry must hold no quote, no "<" and no "&"
// outside a character reference.
constexpr std::array kExtremeValues{
    "",
    "0",
    "1",
    "-1",
    "2",
    "9",
    "63",
    "255",
    "32767",
    "32768",
    "-32768",
    "65535",
    "65536",
    "2147483647",
    "-2147483648",
    "4294967295",
    "27273042316900",
    "-27273042329600",
    "9223372036854775807",
    "1e308",
    "100%",
    "-50%",
    "99999999pt",
    "auto",
    "restart",
    "continue",
    "begin",
    "separate",
    "end",
    "&#xD7FF;&#x10000;",
    "_x0000__xD800_",
};

/// The end of the element whose start tag begins at `at`.
std::size_t ElementEnd(std::string_view xml, std::size_t at)
{
    // For "<a><b/></a>" the depth goes 1, 1, 0 and the result is 11, just behind the last ">". A
    // self-closed element returns at once with depth 0.
    for (int depth = 0; (at = xml.find('<', at)) != kNone;) {
        const std::size_t close = xml.find('>', at);
        if (close == kNone)
            break;
        if (xml[at + 1] == '/')
            --depth;
        else if (xml[close - 1] != '/' && xml[close - 1] != '?')
            ++depth;
        at = close + 1;
        if (depth <= 0)
            return at;
    }
    return kNone;
}

} // namespace

// Searches forward from a random position and passes over end tags. Finding nothing gives an empty
// span at 0, with which removing, repeating and nesting leave the text unchanged.
XmlMutator::Span XmlMutator::AnyElement(std::string_view xml)
{
    std::size_t at = xml.find('<', Below(xml.size()));
    while (at != kNone && xml.substr(at).starts_with("</"))
        at = xml.find('<', at + 1);
    const std::size_t end = at == kNone ? kNone : ElementEnd(xml, at);
    return end == kNone ? Span() : Span{at, end - at};
}

XmlMutator::Span XmlMutator::AnyValue(std::string_view xml)
{
    // In `a="12"` the match is at 1, so the value starts at 3 and has size 2.
    const std::size_t quote = xml.find("=\"", Below(xml.size()));
    const std::size_t end = quote == kNone ? kNone : xml.find('"', quote + 2);
    return end == kNone ? Span() : Span{quote + 2, end - quote - 2};
}

/// Just before a tag.
std::size_t XmlMutator::AnyPlace(std::string_view xml)
{
    const std::size_t at = xml.rfind('<', Below(xml.size()));
    return at == kNone ? 0 : at;
}

void XmlMutator::Mutate(std::string& xml, std::string_view donor)
{
    enum Change { kRemove, kRepeat, kUnwrap, kNest, kInsert, kExtremeValue, kOtherValue, kChangeCount };
    const auto textOf = [](std::string_view text, Span span) { return std::string(text.substr(span.at, span.size)); };

    const Span element = AnyElement(xml);
    // A copy, because the changes below insert this text into the very string that it came from.
    const std::string text = textOf(xml, element);
    const std::size_t contentAt = text.find('>') + 1, contentEnd = text.rfind("</");
    const Span value = AnyValue(xml);

    switch (Below(kChangeCount)) {
    case kRemove: xml.erase(element.at, element.size); break;
    case kRepeat: xml.insert(element.at, text); break;
    case kUnwrap:
        // A self-closed element has no "</", and npos alone would pass the second test.
        if (contentEnd != kNone && contentEnd >= contentAt)
            xml.replace(element.at, element.size, text, contentAt, contentEnd - contentAt);
        break;
    // The place lies within the copy, so "<a><b/></a>" with place 7 becomes
    // "<a><b/><a><b/></a></a>".
    case kNest: xml.insert(element.at + AnyPlace(text), text); break;
    case kInsert: xml.insert(AnyPlace(xml), textOf(donor, AnyElement(donor))); break;
    case kExtremeValue: xml.replace(value.at, value.size, kExtremeValues[Below(kExtremeValues.size())]); break;
    default: xml.replace(value.at, value.size, textOf(donor, AnyValue(donor))); break;
    }
}

} // namespace zk::fuzz
