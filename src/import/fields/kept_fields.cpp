#include "import/fields/kept_fields.h"

#include "core/narrow.h"
#include "core/text/ascii.h"
#include "import/state/import_options.h"
#include "import/state/story_state.h"

namespace zk {
namespace {

/// These have a better form in the host, or their result is an object that stands for itself.
constexpr FieldType kNotKeptByDefault[] = {FieldType::kNumPages,       FieldType::kPage,      FieldType::kSymbol,
                                           FieldType::kIncludePicture, FieldType::kHyperlink, FieldType::kShape};

std::bitset<kFieldTypeCount> BuildKeepFieldTable(const ImportOptions& options)
{
    std::bitset<kFieldTypeCount> table;
    if (options.fieldKeywords) {
        for (const std::u16string& keyword : *options.fieldKeywords)
            table.set(ToUnderlying(FieldTypeFromKeyword(TrimSpaces(keyword))));
    } else {
        table.set();
        for (const FieldType type : kNotKeptByDefault)
            table.reset(ToUnderlying(type));
    }
    return table.reset(ToUnderlying(FieldType::kUnknown)).reset(ToUnderlying(FieldType::kEmbed));
}

} // namespace

KeptFields::KeptFields(const ImportOptions& options, const StoryState& story)
    : story_(story), keepsFields_(options.exchange.Has(ExchangeFlag::kKeepFields)), table_(BuildKeepFieldTable(options))
{
}

bool KeptFields::IsFieldTypeKept(FieldType type) const
{
    // The host numbers and counts pages by itself only in headers and footers.
    const bool isPageField = type == FieldType::kNumPages || type == FieldType::kPage;
    const bool hasNoOtherForm = isPageField && !story_.InHeaderFooter();
    return keepsFields_ && (table_[ToUnderlying(type)] || hasNoOtherForm);
}

bool KeptFields::IsContentControlKept(ContentControlLevel level) const
{
    return IsFieldTypeKept(static_cast<FieldType>(ToUnderlying(FieldType::kSdtCell) + ToUnderlying(level)));
}

} // namespace zk
