#include "core/stream/format_records.h"

#include "core/byte_writer.h"
#include "core/text/code_pages.h"

#include <algorithm>

namespace zk {

std::string_view HostAnsiFontEntry::AnsiFace() const
{
    const std::string_view whole(ansiFace.data(), ansiFace.size());
    return whole.substr(0, whole.find('\0'));
}

void HostAnsiFontEntry::SetAnsiFace(std::string_view name)
{
    decltype(ansiFace) padded{};
    name.copy(padded.data(), kFaceNameSize - 1);
    ansiFace = padded;
}

std::u16string HostWideFontEntry::Face() const
{
    return {face.begin(), std::find(face.begin(), face.end(), u'\0')};
}

void HostWideFontEntry::SetFace(std::u16string_view name)
{
    face = {};
    std::ranges::copy(name.substr(0, kFaceNameSize - 1), face.begin());
}

HostFont MakeHostFont(const HostAnsiFontEntry& ansi, const HostWideFontEntry& wide)
{
    HostFont font{ansi, wide};
    std::fill(std::ranges::find(font.ansiFace, '\0'), font.ansiFace.end(), '\0');
    std::fill(std::find(font.face.begin(), font.face.end(), u'\0'), font.face.end(), u'\0');
    if (font.face.front() == u'\0' && !ansi.AnsiFace().empty())
        font.SetFace(CodePageToText(BytesOfArray(ansi.AnsiFace()), kSystemCodePage).value_or(u""));
    return font;
}

} // namespace zk
