/*
 * Reads fixtures for the tests, and writes test inputs out on request, under names made from their
 * content.
 */
#include "support/data_files.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace zk::test {

ByteBlock ReadDataFile(const std::string& name)
{
    std::ifstream file(QZ_TEST_DATA "/" + name, std::ios::binary);
    if (!file)
        throw std::runtime_error("no data file " + name);
    // Stream buffer iterators read raw bytes, whitespace included; the empty braces are the end.
    return {std::istreambuf_iterator<char>(file), {}};
}

void KeepInput(ByteSpan input, const std::string& extension)
{
    static const char* const folder = std::getenv("QZ_KEEP_INPUTS");
    if (!folder)
        return;
    const std::string_view bytes(reinterpret_cast<const char*>(input.data()), input.size());
    // Equal inputs get equal names, so repeated runs do not pile up copies.
    const std::string name = std::to_string(std::hash<std::string_view>()(bytes)) + extension;
    std::ofstream(folder + ("/" + name), std::ios::binary) << bytes;
}

} // namespace zk::test
