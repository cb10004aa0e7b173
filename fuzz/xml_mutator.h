// Changes XML in ways that keep it well-formed, so that a fuzzer's inputs reach the readers behind the parser.
#pragma once

#include <random>
#include <string>
#include <string_view>

namespace zk::fuzz {

class XmlMutator {
public:
    explicit XmlMutator(unsigned seed) : random_(seed) {}

    /// Removes, repeats, moves or unwraps an element, or changes an attribute. What it inserts comes from `donor`.
    void Mutate(std::string& xml, std::string_view donor);

    std::size_t Below(std::size_t limit) { return limit == 0 ? 0 : random_() % limit; }

private:
    struct Span {
        std::size_t at = 0;
        std::size_t size = 0;
    };

    Span AnyElement(std::string_view xml);
    Span AnyValue(std::string_view xml);
    std::size_t AnyPlace(std::string_view xml);

    std::minstd_rand random_;
};

} // namespace zk::fuzz
