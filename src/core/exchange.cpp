/*
 * Packs six document texts into one block of terminated strings and unpacks them again, with one
 * member table driving both directions.
 */
#include "core/exchange.h"

#include "core/byte_reader.h"
#include "core/byte_writer.h"

#include <array>

namespace zk {
namespace {

// The order here is the stored order, so moving an entry changes what both directions mean.
constexpr std::array kTexts{&DocumentInfoBlock::created, &DocumentInfoBlock::modified,    &DocumentInfoBlock::creator,
                            &DocumentInfoBlock::subject, &DocumentInfoBlock::application, &DocumentInfoBlock::keywords};

} // namespace

ByteBlock DocumentInfoBlock::Serialize() const
{
    ByteBlock bytes;
    ByteWriter out(bytes);
    for (const auto text : kTexts)
        out.WriteTerminatedText(this->*text);
    // Six empty texts thus give seven terminators in a row.
    out.Write(u'\0');
    return bytes;
}

DocumentInfoBlock DocumentInfoBlock::Parse(ByteSpan bytes)
{
    ByteReader in(bytes);
    DocumentInfoBlock info;
    for (const auto text : kTexts)
        info.*text = in.ReadTextToTerminatorOrEnd();
    return info;
}

} // namespace zk
