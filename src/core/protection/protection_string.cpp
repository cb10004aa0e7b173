#include "core/protection/protection_string.h"

#include "core/text/numbers.h"
#include "core/values/on_off.h"

#include <vector>

namespace zk {
namespace {

constexpr std::u16string_view kSignature = u"__QZ_PERM__";
constexpr std::u16string_view kBeginMarker = u"__QZ_QEV_Begin__";
constexpr std::u16string_view kEndMarker = u"__QZ_QEV_End__";
constexpr char16_t kSeparator = u';';

/// A line feed and the character after it stand for an empty token.
constexpr char16_t kEmptyToken = u'\n';

using Settings = ProtectionSettings;
using FieldReader = void (*)(Settings&, std::u16string_view);

template <auto kSetter>
void Through(Settings& settings, std::u16string_view text)
{
    (settings.*kSetter)(text);
}

template <auto kFlag>
void IntoFlag(Settings& settings, std::u16string_view text)
{
    settings.*kFlag = ParseOnOffDefaultTrue(text);
}

void IntoLegacyKey(Settings& settings, std::u16string_view text)
{
    settings.legacyKey = ParseUnsigned(text).value_or(0);
}

/// The fields between the markers, in their order.
constexpr FieldReader kFieldReaders[] = {
    Through<&Settings::SetEditKind>,
    IntoFlag<&Settings::formatting>,
    IntoFlag<&Settings::enforcement>,
    Through<&Settings::SetAlgorithmName>,
    Through<&Settings::SetHashText>,
    Through<&Settings::SetSaltText>,
    Through<&Settings::SetSpinCountText>,
    Through<&Settings::SetCryptProviderType>,
    Through<&Settings::SetCryptAlgorithmClass>,
    Through<&Settings::SetCryptAlgorithmType>,
    Through<&Settings::SetCryptAlgorithmSidText>,
    Through<&Settings::SetCryptProvider>,
    Through<&Settings::SetAlgIdExt>,
    Through<&Settings::SetAlgIdExtSource>,
    Through<&Settings::SetCryptProviderTypeExt>,
    Through<&Settings::SetCryptProviderTypeExtSource>,
    Through<&Settings::SetProviderTypeText>,
    Through<&Settings::SetAlgIdText>,
    IntoLegacyKey,
    IntoFlag<&Settings::hashIsOfLegacyKey>,
};

/// What follows the last separator is no token.
std::vector<std::u16string_view> Tokenize(std::u16string_view text)
{
    std::vector<std::u16string_view> tokens;
    for (;;) {
        const bool isEmpty = text.size() > 1 && text.front() == kEmptyToken;
        const std::size_t end = isEmpty ? 1 : text.find(kSeparator);
        if (end == text.npos)
            return tokens;
        tokens.push_back(text.substr(0, isEmpty ? 0 : end));
        text.remove_prefix(end + 1);
    }
}

class TokenWriter {
public:
    explicit TokenWriter(std::u16string& out) : out_(out) {}

    void Token(std::u16string_view text) { out_.append(text) += kSeparator; }
    void Flag(bool on) { Token(on ? u"1" : u"0"); }
    void NumberUnlessZero(std::int64_t value) { Token(value != 0 ? FormatInt(value) : u""); }

    template <class Names, class Value>
    void Name(const Names& names, const std::optional<Value>& value)
    {
        Token(value ? names.NameOf(*value) : u"");
    }

    /// A text from a document, without all that would shift or cut off the fields behind it.
    void Text(const SecretText& text)
    {
        const std::size_t start = out_.size();
        for (const char16_t unit : text.Get()) {
            if (unit != kSeparator && (unit != kEmptyToken || out_.size() > start))
                out_ += unit;
        }
        if (std::u16string_view(out_).substr(start) == kEndMarker)
            out_.resize(start);
        out_ += kSeparator;
    }

private:
    std::u16string& out_;
};

} // namespace

std::optional<ProtectionSettings> ParseProtectionString(std::u16string_view text)
{
    ProtectionSettings settings;
    if (text.empty())
        return settings;

    const std::vector<std::u16string_view> tokens = Tokenize(text);
    auto token = std::ranges::find(tokens, kBeginMarker);
    const auto end = std::find(token, tokens.end(), kEndMarker);
    if (end == tokens.end() || tokens.front() != kSignature)
        return std::nullopt;

    for (const FieldReader read : kFieldReaders) {
        if (++token == end)
            break;
        if (!token->empty())
            read(settings, *token);
    }
    DeriveProtectionDefaults(settings);
    return settings;
}

std::u16string WriteProtectionString(const ProtectionSettings& settings)
{
    std::u16string text;
    TokenWriter out(text);
    out.Token(kSignature);
    out.Token(kBeginMarker);
    out.Token(kEditKinds.NameOf(settings.editKind));
    out.Flag(settings.formatting);
    out.Flag(settings.enforcement);
    out.Text(settings.algorithmName);
    out.Text(settings.hashText);
    out.Text(settings.saltText);
    out.Token(FormatInt(settings.spinCount));
    out.Name(kCryptProviderTypes, settings.cryptProviderType);
    out.Name(kCryptAlgorithmClasses, settings.cryptAlgorithmClass);
    out.Name(kCryptAlgorithmTypes, settings.cryptAlgorithmType);
    out.NumberUnlessZero(settings.cryptAlgorithmSid);
    out.Text(settings.cryptProvider);
    out.Text(settings.algIdExt);
    out.Text(settings.algIdExtSource);
    out.Text(settings.cryptProviderTypeExt);
    out.Text(settings.cryptProviderTypeExtSource);
    out.NumberUnlessZero(settings.providerType);
    out.NumberUnlessZero(settings.algId);
    out.NumberUnlessZero(settings.legacyKey);
    if (settings.legacyKey != 0 && !settings.hashText.Empty())
        out.Flag(settings.hashIsOfLegacyKey);
    else
        out.Token(u"");
    out.Token(kEndMarker);
    return text;
}

std::optional<std::u16string> ProtectionStringFromPassword(std::u16string_view password)
{
    const auto settings = NewProtectionFromPassword(password);
    return settings ? std::optional(WriteProtectionString(*settings)) : std::nullopt;
}

bool PasswordOpensProtectionString(std::u16string_view password, std::u16string_view protection)
{
    if (password.empty() || protection.empty())
        return password.empty() && protection.empty();
    const auto settings = ParseProtectionString(protection);
    return settings && VerifyProtection(*settings, password);
}

} // namespace zk
