/*
 * Packs a content control's type and XML into the data of a field and takes them apart again. The
 * parsed XML is a view into the data given, which must outlive it.
 */
#include "contentcontrols/stored/stored_control.h"

#include "core/text/ascii.h"

namespace zk {

std::u16string MakeControlData(const StoredControl& control)
{
    std::u16string data(KeywordOf(control.type));
    data.reserve(data.size() + control.xml.size() + 3);
    data.append(1, u'\0').append(control.xml).append(2, u'\0');
    return data;
}

std::optional<StoredControl> ParseControlData(std::u16string_view data)
{
    const std::size_t keywordEnd = data.find(u'\0');
    const FieldType type = FieldTypeFromKeyword(TrimSpaces(data.substr(0, keywordEnd)));
    if (keywordEnd == data.npos || !IsContentControl(type))
        return std::nullopt;

    const std::size_t xmlEnd = data.find(u'\0', keywordEnd + 1);
    const std::size_t xmlStart = data.find(u'<', keywordEnd);
    // Without any '<' the start is npos, which is greater than every found end, so this test
    // covers missing XML too.
    if (xmlEnd == data.npos || xmlStart > xmlEnd)
        return std::nullopt;
    return StoredControl{type, data.substr(xmlStart, xmlEnd - xmlStart)};
}

} // namespace zk
