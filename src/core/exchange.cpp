#include "core/exchange.h"

#include "core/byte_reader.h"
#include "core/byte_writer.h"

#include <array>

namespace zk {
namespace {

constexpr std::array kTexts{&DocumentInfoBlock::created, &DocumentInfoBlock::modified,    &DocumentInfoBlock::creator,
                            &DocumentInfoBlock::subject, &DocumentInfoBlock::application, &DocumentInfoBlock::keywords};

} // namespace

ByteBlock DocumentInfoBlock::Serialize() const
{
    ByteBlock bytes;
    ByteWriter out(bytes);
    for (const auto text : kTexts)
        out.WriteTerminatedText(this->*text);
    out.Write(u'\0');
    return bytes;
}

DocumentInfoBlock DocumentInfoBlock::Parse(ByteSpan bytes)
{
    const std::u16string units = ByteReader(bytes).ReadText(bytes.size() / sizeof(char16_t));
    DocumentInfoBlock info;
    std::size_t start = 0;
    for (const auto text : kTexts) {
        const std::size_t end = units.find(u'\0', start);
        if (end == units.npos)
            break;
        info.*text = units.substr(start, end - start);
        start = end + 1;
    }
    return info;
}

} // namespace zk
