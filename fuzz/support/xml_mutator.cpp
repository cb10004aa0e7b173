#include "xml_mutator.h"

#include <algorithm>
#include <vector>

namespace zk::fuzz {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

constexpr std::string_view kExtremeNumbers[] = {"0",
                                                "1",
                                                "-1",
                                                "2",
                                                "9",
                                                "63",
                                                "255",
                                                "31680",
                                                "32767",
                                                "32768",
                                                "-32768",
                                                "65535",
                                                "65536",
                                                "20807000",
                                                "2147483647",
                                                "-2147483648",
                                                "4294967295",
                                                "1363652115845",
                                                "-1363652116480",
                                                "27273042316900",
                                                "-27273042329600",
                                                "9223372036854775807",
                                                "-9223372036854775808"};

constexpr std::string_view kOddValues[] = {"",
                                           "1e308",
                                           "100%",
                                           "-50%",
                                           "99999999pt",
                                           "-1e30in",
                                           "auto",
                                           "restart",
                                           "continue",
                                           "begin",
                                           "separate",
                                           "end",
                                           "&#xD7FF;&#x10000;",
                                           "_x0000__xD800_",
                                           "&#9;&#10;_x0001__x000C__x000E_",
                                           "&quot;\\&lt;&amp;",
                                           kLongTextMark};

/// The elements, attributes and texts of some XML, as views of it. Where it is ill-formed, some are missed.
struct Outline {
    struct Element {
        std::string_view name;
        std::string_view parent;
        std::string_view whole;
        std::string_view content; ///< Null for an empty-element tag.
    };

    /// An attribute with the blank before it, or a text under the name of its element.
    struct Value {
        std::string_view name;
        std::string_view whole;
        std::string_view text;
    };

    explicit Outline(std::string_view xml)
    {
        std::vector<Element> open;
        for (std::size_t at = 0, end = 0; (at = xml.find('<', end)) != kNone && (end = xml.find('>', at)) != kNone;) {
            const std::string_view tag = xml.substr(at, end + 1 - at);
            if (tag[1] == '/')
                Close(open, tag);
            else if (tag[1] != '?')
                Open(open, tag);
        }
    }

    std::vector<Element> elements;
    std::vector<Value> values;

private:
    void Open(std::vector<Element>& open, std::string_view tag)
    {
        Element element{tag.substr(1, tag.find_first_of(" />") - 1), open.empty() ? "" : open.back().name, tag, {}};
        (tag.ends_with("/>") ? elements : open).push_back(element);

        for (std::size_t at = 0, end = 0; (at = tag.find(' ', end)) != kNone;) {
            const std::size_t quote = tag.find_first_of("\"'", at);
            if (quote == kNone || (end = tag.find(tag[quote], quote + 1)) == kNone)
                break;
            if (!tag.substr(at).starts_with(" xmlns"))
                values.push_back(
                    {tag.substr(at, quote - at), tag.substr(at, end + 1 - at), tag.substr(quote + 1, end - quote - 1)});
        }
    }

    void Close(std::vector<Element>& open, std::string_view tag)
    {
        if (open.empty())
            return;
        Element& element = elements.emplace_back(open.back());
        open.pop_back();
        element.content = {element.whole.end(), tag.begin()};
        element.whole = {element.whole.begin(), tag.end()};
        if (element.content.find('<') == kNone)
            values.push_back({element.name, element.content, element.content});
    }
};

class XmlMutator {
public:
    XmlMutator(std::string& xml, std::string_view donor, Chance& chance)
        : xml_(xml), own_(xml), donor_(donor), chance_(chance)
    {
    }

    void Mutate()
    {
        if (chance_.OneIn(10))
            ChangeManyNumbers();
        else if (!own_.values.empty() && !donor_.values.empty() && chance_.OneIn(2))
            ChangeValue(chance_.AnyOf(own_.values));
        else if (!own_.elements.empty() && !donor_.elements.empty())
            ChangeElement(chance_.AnyOf(own_.elements));
    }

private:
    void ChangeElement(const Outline::Element& element)
    {
        enum Change { kRemove, kRepeat, kUnwrap, kNest, kSibling, kChild, kStranger, kExchange, kChangeCount };
        const std::string_view before = element.whole.substr(0, 0);
        const std::string_view behind = element.whole.substr(element.whole.size());
        const std::string_view beside = chance_.OneIn(2) ? before : behind;
        const std::string_view inside = element.content.data() ? element.content.substr(0, 0) : beside;
        const auto childOf = [&](std::string_view parent) {
            return Like(donor_.elements, &Outline::Element::parent, parent).whole;
        };

        switch (chance_.Below(kChangeCount)) {
        case kRemove: return Replace(element.whole, "");
        case kRepeat: return Replace(before, Repeated(element.whole));
        case kUnwrap: return Replace(element.whole, element.content);
        case kNest: return Replace(chance_.AnyOf(own_.elements).whole.substr(0, 0), element.whole);
        case kSibling: return Replace(beside, childOf(element.parent));
        case kChild: return Replace(inside, childOf(element.name));
        case kStranger: return Replace(beside, chance_.AnyOf(donor_.elements).whole);
        default: return Replace(element.whole, Like(donor_.elements, &Outline::Element::name, element.name).whole);
        }
    }

    void ChangeValue(const Outline::Value& value)
    {
        enum Change { kRemove, kExtreme, kOdd, kAlike, kStranger, kDigits, kBlind, kChangeCount };
        switch (chance_.Below(kChangeCount)) {
        case kRemove: return Replace(value.whole, "");
        case kExtreme: return Replace(value.text, chance_.AnyOf(kExtremeNumbers));
        case kOdd: return Replace(value.text, chance_.AnyOf(kOddValues));
        case kAlike: return Replace(value.text, Like(donor_.values, &Outline::Value::name, value.name).text);
        case kStranger: return Replace(value.text, chance_.AnyOf(donor_.values).text);
        case kDigits: return Replace(AnyDigits(value.text), chance_.AnyOf(kExtremeNumbers));
        default: return Replace(value.text, Garbled(value.text));
        }
    }

    /// Sums and products overflow only where several of their terms are extreme at once.
    void ChangeManyNumbers()
    {
        const std::size_t rarity = 1 + chance_.Below(6);
        std::string changed;
        const char* rest = xml_.data();
        for (const Outline::Value& value : own_.values) {
            const bool isNumber = !value.text.empty() && value.text.find_first_not_of("-0123456789") == kNone;
            const bool isId = value.name.ends_with("id=") || value.name.ends_with("Id=");
            if (isNumber && !isId && value.text.data() >= rest && chance_.OneIn(rarity)) {
                changed.append(rest, value.text.data()).append(chance_.AnyOf(kExtremeNumbers));
                rest = value.text.data() + value.text.size();
            }
        }
        xml_ = changed.append(std::string_view(xml_).substr(rest - xml_.data()));
    }

    /// An item whose member has this value; any item when there is none.
    template <class Item>
    const Item& Like(const std::vector<Item>& items, std::string_view Item::*member, std::string_view wanted)
    {
        const Item* chosen = &chance_.AnyOf(items);
        std::size_t seen = 0;
        for (const Item& item : items) {
            if (item.*member == wanted && chance_.OneIn(++seen))
                chosen = &item;
        }
        return *chosen;
    }

    /// A number inside a longer value, such as a VML style or a field instruction.
    std::string_view AnyDigits(std::string_view text)
    {
        constexpr std::string_view kDigits = "0123456789.";
        text.remove_prefix(std::min(text.find_first_of(kDigits, chance_.Below(text.size())), text.size()));
        return text.substr(0, text.find_first_not_of(kDigits));
    }

    std::string Repeated(std::string_view text)
    {
        constexpr std::size_t kMany = 70; // More than the columns, tab stops or levels that a host can hold.
        std::string repeated(text);
        for (std::size_t count = chance_.OneIn(16) ? kMany : 1; count > 1; --count)
            repeated += text;
        return repeated;
    }

    static std::string Garbled(std::string_view text)
    {
        std::string garbled(text);
        MutateBlindly(garbled);
        std::erase_if(garbled,
                      [](char c) { return c < ' ' || c > '~' || std::string_view("<>&\"'").find(c) != kNone; });
        return garbled;
    }

    void Replace(std::string_view old, std::string_view text)
    {
        xml_.replace(old.data() - xml_.data(), old.size(), std::string(text));
    }

    std::string& xml_;
    const Outline own_;
    const Outline donor_;
    Chance& chance_;
};

} // namespace

void MutateXml(std::string& xml, std::string_view donor, Chance& chance)
{
    XmlMutator(xml, donor, chance).Mutate();
}

} // namespace zk::fuzz
