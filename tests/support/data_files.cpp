#include "support/data_files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace zk::test {

ByteBlock ReadDataFile(const std::string& name)
{
    std::ifstream file(QZ_TEST_DATA "/" + name, std::ios::binary);
    if (!file)
        throw std::runtime_error("no data file " + name);
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace zk::test
