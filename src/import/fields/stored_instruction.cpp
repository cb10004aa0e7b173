/*
 * Breaks a field's arguments into items and appends them to the record's data, where u'\0' ends an
 * item and one more u'\0' ends the list. The splitter walks the arguments from left to right; a
 * switch stays open and gathers arguments until the next switch or the end closes it. So \o "1-3"
 * \h becomes two items, \o "1-3" and \h. Equations bypass the splitter, and form fields get their
 * items from AppendFormFieldData.
 */
#include "import/fields/stored_instruction.h"

#include "core/fields/field_text.h"
#include "core/fields/form_field_data.h"
#include "import/fields/format_switches.h"

#include <optional>

namespace zk {
namespace {

// Control characters are dropped, among them u'\0', which would end an item too early; a tab
// stays.
constexpr bool IsKeptInArgument(char16_t unit)
{
    return unit >= u' ' || unit == u'\t';
}

/// These switches format the result, and mean nothing without an argument.
constexpr bool IsFormatting(char16_t name)
{
    return name == u'#' || name == u'*' || name == u'@';
}

class ItemSplitter {
public:
    ItemSplitter(std::u16string_view arguments, std::u16string& out) : rest_(arguments), out_(out) {}

    void Run()
    {
        // A lone backslash at the end stops the loop, because ReadBackslash reads the unit behind
        // it.
        while (SkipBlanks(rest_) && rest_ != u"\\") {
            if (rest_.front() == kQuote)
                ReadQuotedArgument();
            else if (rest_.front() == kBackslash && !StartsWithEscape(rest_))
                ReadBackslash();
            else
                ReadPlainArgument();
        }
        CloseSwitch();
    }

private:
    void ReadBackslash()
    {
        const char16_t name = rest_[1];
        if (!IsAsciiLetter(name) && !IsFormatting(name) && name != u'!') {
            // This is no switch but an argument. Behind an open switch it loses its backslash.
            if (openSwitch_)
                rest_.remove_prefix(1);
            return ReadPlainArgument();
        }
        CloseSwitch();
        openSwitch_ = name;
        if (IsFormatting(name))
            bareSwitchStart_ = out_.size();
        // A second letter belongs to the switch's name, but a digit begins its argument: \o1-3 is
        // written as \o 1-3.
        const bool hasTwoLetters = IsAsciiLetter(name) && rest_.size() > 2 && IsAsciiLetter(rest_[2]);
        out_ += TakeFirst(rest_, hasTwoLetters ? 3 : 2);
    }

    void ReadQuotedArgument()
    {
        argument_ = TakeQuoted(rest_);
        std::erase_if(argument_, [](char16_t unit) { return !IsKeptInArgument(unit); });
        Emit(u"\"");
    }

    void ReadPlainArgument()
    {
        argument_.clear();
        for (bool first = true; !rest_.empty() && rest_.front() != u' '; first = false) {
            const bool escape = StartsWithEscape(rest_);
            // A backslash in first place is taken as text, or Run would loop forever on it. A
            // later one begins the next switch, as in Name\h.
            if (rest_.front() == kBackslash && !escape && !first)
                break;
            const std::u16string_view piece = TakeFirst(rest_, escape ? 2 : 1);
            if (IsKeptInArgument(piece.front()))
                argument_ += piece;
        }
        // Outside a switch, an empty argument without quotes would write a bare terminator, which
        // reads as the end of the list.
        if (!argument_.empty())
            Emit({});
    }

    void Emit(std::u16string_view quote)
    {
        bareSwitchStart_.reset();
        if (openSwitch_)
            out_ += u' ';
        const std::u16string_view argument = argument_;
        out_.append(quote).append(openSwitch_ == u'*' ? NormalizeFormatSwitch(argument) : argument).append(quote);
        if (!openSwitch_)
            out_ += u'\0';
    }

    void CloseSwitch()
    {
        // Cuts off a formatting switch that got no argument, so \* \h leaves just \h.
        if (bareSwitchStart_)
            out_.resize(*bareSwitchStart_);
        else if (openSwitch_)
            out_ += u'\0';
        bareSwitchStart_.reset();
    }

    std::u16string_view rest_;
    std::u16string& out_;
    std::u16string argument_;
    std::optional<char16_t> openSwitch_;
    std::optional<std::size_t> bareSwitchStart_; ///< In `out_`, while a formatting switch lacks its argument.
};

} // namespace

FieldRecord StoreFieldInstruction(FieldType type, std::u16string_view arguments)
{
    FieldRecord record = FieldRecord::WithText(FieldKind::kKept, KeywordOf(type));
    // In an equation a switch takes the digits behind it, and spaces are text: its arguments stay as they are.
    if (type != FieldType::kEquation)
        ItemSplitter(arguments, record.data).Run();
    else if (!arguments.empty())
        record.data.append(arguments) += u'\0';
    record.data += u'\0';
    return record;
}

FieldRecord StoreFormField(FieldType type, const FormFieldData& data)
{
    FieldRecord record = FieldRecord::WithText(FieldKind::kKept, KeywordOf(type));
    AppendFormFieldData(record.data, type, data);
    record.data += u'\0';
    return record;
}

} // namespace zk
