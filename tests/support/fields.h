// Snippets of fields and bookmarks, and the fields of a decoded story in a form that is easy to compare.
#pragma once

#include "core/text/numbers.h"
#include "core/text/utf8.h"
#include "support/host_stream.h"
#include "support/import.h"

#include <string>
#include <vector>

namespace zk::test {

inline std::string FieldChar(const std::string& type, const std::string& content = {})
{
    return "<w:r><w:fldChar w:fldCharType='" + type + "'>" + content + "</w:fldChar></w:r>";
}

inline std::string InstrText(const std::string& instruction)
{
    return "<w:r><w:instrText xml:space='preserve'>" + instruction + "</w:instrText></w:r>";
}

/// `result` is paragraph content, `settings` the content of w:ffData.
inline std::string FieldXml(const std::string& instruction, const std::string& result = {},
                            const std::string& settings = {})
{
    return FieldChar("begin", settings.empty() ? "" : "<w:ffData>" + settings + "</w:ffData>") +
           InstrText(instruction) + FieldChar("separate") + result + FieldChar("end");
}

inline std::string BookmarkXml(int id, const std::string& name, const std::string& content = {})
{
    const std::string idAttribute = " w:id='" + std::to_string(id) + "'";
    return "<w:bookmarkStart" + idAttribute + " w:name='" + name + "'/>" + content + "<w:bookmarkEnd" + idAttribute +
           "/>";
}

/// The story's text with each field as {kind data:text}; "|" stands for a terminator, and a value comes in hexadecimal.
inline std::string Outline(const DecodedStory& story)
{
    std::u16string outline;
    std::uint16_t open = 0;
    for (const DecodedRun& run : story.runs) {
        if (run.fieldId != open && open != 0)
            outline += u'}';
        if (run.fieldId != open && run.field) {
            std::u16string data = run.field->value != 0 ? FormatHex(run.field->value, 1) : run.field->data;
            std::ranges::replace(data, u'\0', u'|');
            outline += u"{" + FormatInt(ToUnderlying(run.field->kind)) + u" " + data + u":";
        }
        open = run.fieldId;
        outline += run.text;
    }
    return ToUtf8(open != 0 ? outline + u'}' : outline);
}

} // namespace zk::test
