/*
 * Walks the story and keeps a stack of open fields: a begin mark pushes, an end mark pops, and
 * what is left over is unended. A simple field raises the floor of the stack while it lasts, so
 * marks inside it cannot separate or end a field that began outside.
 */
#include "import/fields/unended_fields.h"

#include "package/xml/names.h"
#include "package/xml/sax_core.h"

#include <vector>

namespace zk {
namespace {

/// Pairs the marks that the content pass will meet; those inside a simple field pair only with each other.
class MarkMatcher {
public:
    UnendedFields Run(const XmlDocument& story)
    {
        sax_.Run(story, [this] { sax_.PushChildHandler({this, &MarkMatcher::OnElement}); });
        GiveUpOpenFields();
        return std::move(unended_);
    }

private:
    void OnElement()
    {
        switch (sax_.Element().Transitional()) {
        case w::body:
        case w::tbl:
        case w::tr:
        case w::tc:
        case w::p:
        case w::r:
        case w::sdt:
        case w::sdtContent:
        case w::customXml:
        case w::smartTag:
        case w::hyperlink:
        case w::bdo:
        case w::dir: return sax_.PushTransparent();
        case w::fldSimple: return BeginSimpleField();
        case w::fldChar: return OnMark(sax_.FindAttribute(w::fldCharType).value_or(u""));
        }
    }

    void OnMark(std::u16string_view type)
    {
        // A separate or end mark with no field open above the floor is ignored.
        const bool inField = open_.size() > outsideCount_;
        if (type == u"begin")
            open_.push_back({sax_.Ordinal(), {}});
        else if (inField && type == u"separate")
            open_.back().second.separated = true;
        else if (inField && type == u"end")
            open_.pop_back();
    }

    void BeginSimpleField()
    {
        // The capture takes the old floor before it is raised below. Leftovers go before the floor
        // is put back, or fields from outside would be given up with them.
        sax_.PushEndHandlerKeepChild([this, count = outsideCount_] {
            GiveUpOpenFields();
            outsideCount_ = count;
        });
        outsideCount_ = open_.size();
    }

    void GiveUpOpenFields()
    {
        // At the end of the story the floor is 0 again, so this empties the stack.
        for (; open_.size() > outsideCount_; open_.pop_back())
            unended_.insert(open_.back());
    }

    SaxCore sax_;
    std::vector<std::pair<ElementOrdinal, UnendedField>> open_;
    std::size_t outsideCount_ = 0; ///< How many of them began before the innermost simple field.
    UnendedFields unended_;
};

} // namespace

UnendedFields FindUnendedFields(const XmlDocument& story)
{
    return MarkMatcher().Run(story);
}

} // namespace zk
