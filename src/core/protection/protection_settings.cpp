#include "core/protection/protection_settings.h"

#include "core/protection/password_hash.h"
#include "core/text/base64.h"
#include "core/text/numbers.h"
#include "core/wipe.h"

namespace zk {
namespace {

using platform::HashAlgorithm;

struct Algorithm {
    std::u16string_view name;
    std::int32_t sid = 0;
    std::size_t hashSize = 0;
    std::optional<CryptProviderType> provider;
    std::optional<HashAlgorithm> function; ///< A document may name algorithms that cannot be computed here.
};

constexpr Algorithm kSha512 = {u"SHA-512", 14, 64, CryptProviderType::kRsaAes, HashAlgorithm::kSha512};
constexpr Algorithm kAlgorithms[] = {
    {u"HMAC", 9},
    {u"MAC", 5},
    {u"MD2", 1, 16, CryptProviderType::kRsaFull, HashAlgorithm::kMd2},
    {u"MD4", 2, 16, CryptProviderType::kRsaFull, HashAlgorithm::kMd4},
    {u"MD5", 3, 16, CryptProviderType::kRsaFull, HashAlgorithm::kMd5},
    {u"RIPEMD-128", 6, 16},
    {u"RIPEMD-160", 7, 20},
    {u"SHA-1", 4, 20, CryptProviderType::kRsaFull, HashAlgorithm::kSha1},
    {u"SHA-256", 12, 32, CryptProviderType::kRsaAes, HashAlgorithm::kSha256},
    {u"SHA-384", 13, 48, CryptProviderType::kRsaAes, HashAlgorithm::kSha384},
    kSha512,
    {u"WHIRLPOOL", 0, 64},
};

constexpr std::size_t kNewSaltSize = 16;
constexpr std::int32_t kNewSpinCount = 100000;

// CryptoAPI's provider types, and the fields of its algorithm ids.
constexpr std::uint32_t kProviderRsaFull = 1;
constexpr std::uint32_t kProviderRsaAes = 24;
constexpr std::uint32_t kAlgClassMask = 0xE000;
constexpr std::uint32_t kAlgClassHash = 0x8000;
constexpr std::uint32_t kAlgTypeMask = 0x1E00;
constexpr std::uint32_t kAlgSidMask = 0x01FF;

const Algorithm* AlgorithmNamed(const SecretText& name)
{
    const auto found = std::ranges::find(kAlgorithms, name.Get(), &Algorithm::name);
    return found == std::end(kAlgorithms) ? nullptr : found;
}

const Algorithm* AlgorithmWithSid(std::int32_t sid)
{
    const auto found = std::ranges::find(kAlgorithms, sid, &Algorithm::sid);
    return sid == 0 || found == std::end(kAlgorithms) ? nullptr : found;
}

std::int32_t KnownSidOrZero(std::int32_t sid)
{
    return AlgorithmWithSid(sid) ? sid : 0;
}

/// An extension's id is eight hexadecimal digits.
std::u16string_view IdOrNothing(std::u16string_view text)
{
    return ParseHexDigits(text, 2 * sizeof(std::uint32_t)) ? text : std::u16string_view();
}

/// Whether the sid alone says how to hash.
bool UsesPlainHash(const ProtectionSettings& settings)
{
    return settings.algIdExt.Empty() && settings.cryptAlgorithmClass == CryptAlgorithmClass::kHash &&
           settings.cryptAlgorithmType == CryptAlgorithmType::kTypeAny;
}

void SetBase64(SecretText& target, ByteSpan bytes)
{
    std::u16string text = Base64EncodeText(bytes);
    target.Set(text);
    WipeString(text);
}

/// Hashes the legacy key with a fresh salt. When the system fails, the settings stay as they are.
bool NewSaltedHash(ProtectionSettings& settings)
{
    SecretBytes salt{ByteBlock(kNewSaltSize)};
    if (!platform::GenRandomBytes(salt.bytes))
        return false;
    const auto hash =
        HashLegacyKey({*kSha512.function, kSha512.hashSize, salt.bytes, kNewSpinCount}, settings.legacyKey);
    if (!hash)
        return false;

    settings.algorithmName.Set(kSha512.name);
    settings.spinCount = kNewSpinCount;
    settings.hashIsOfLegacyKey = true;
    SetBase64(settings.saltText, salt.bytes);
    SetBase64(settings.hashText, hash->bytes);
    return true;
}

void DeriveAlgorithmName(ProtectionSettings& settings)
{
    if (AlgorithmNamed(settings.algorithmName) || !UsesPlainHash(settings))
        return;
    if (const Algorithm* algorithm = AlgorithmWithSid(settings.cryptAlgorithmSid))
        settings.algorithmName.Set(algorithm->name);
    else if (settings.hashText.Empty() && settings.legacyKey != 0)
        NewSaltedHash(settings);
}

void DeriveCryptoApiIds(ProtectionSettings& settings)
{
    if (settings.providerType == 0 && settings.cryptProviderTypeExt.Empty()) {
        if (settings.cryptProviderType == CryptProviderType::kRsaAes)
            settings.providerType = kProviderRsaAes;
        else if (settings.cryptProviderType == CryptProviderType::kRsaFull)
            settings.providerType = kProviderRsaFull;
    }
    if (settings.algId == 0 && settings.cryptAlgorithmSid != 0 && UsesPlainHash(settings))
        settings.algId = kAlgClassHash | settings.cryptAlgorithmSid;
}

/// Whether the stored hash is that of the password, or of its legacy key unless that is 0.
bool HashMatches(const ProtectionSettings& settings, const Algorithm& algorithm, std::u16string_view password,
                 std::uint32_t key)
{
    const SecretBytes stored(Base64DecodeText(settings.hashText.Get()));
    if (!algorithm.function || stored.bytes.size() != algorithm.hashSize)
        return false;
    const SecretBytes salt(Base64DecodeText(settings.saltText.Get()));
    const HashParameters parameters{*algorithm.function, algorithm.hashSize, salt.bytes, settings.spinCount};
    const auto isStored = [&](const std::optional<SecretBytes>& hash) { return hash && hash->bytes == stored.bytes; };
    return (key != 0 && isStored(HashLegacyKey(parameters, key))) || isStored(HashPassword(parameters, password));
}

} // namespace

SecretText& SecretText::operator=(const SecretText& other)
{
    if (this != &other)
        Set(other.text_);
    return *this;
}

SecretText::~SecretText()
{
    WipeString(text_);
}

void SecretText::Set(std::u16string_view text)
{
    WipeString(text_);
    text_ = text;
}

bool ProtectionSettings::HasHash() const
{
    return !SecretBytes(Base64DecodeText(hashText.Get())).bytes.empty();
}

void ProtectionSettings::SetEditKind(std::u16string_view text)
{
    editKind = kEditKinds.Find(text).value_or(EditKind::kNone);
}

void ProtectionSettings::SetSpinCountText(std::u16string_view text)
{
    spinCount = std::max(ParseInt32(text).value_or(0), 0);
}

void ProtectionSettings::SetCryptAlgorithmSidText(std::u16string_view text)
{
    cryptAlgorithmSid = KnownSidOrZero(ParseInt32(text).value_or(0));
}

void ProtectionSettings::SetAlgIdExt(std::u16string_view text)
{
    algIdExt.Set(IdOrNothing(text));
}

void ProtectionSettings::SetCryptProviderTypeExt(std::u16string_view text)
{
    cryptProviderTypeExt.Set(IdOrNothing(text));
}

void ProtectionSettings::SetProviderTypeText(std::u16string_view text)
{
    providerType = ParseUnsigned(text).value_or(0);
    if (!cryptProviderType && providerType == kProviderRsaFull)
        cryptProviderType = CryptProviderType::kRsaFull;
    if (!cryptProviderType && providerType == kProviderRsaAes)
        cryptProviderType = CryptProviderType::kRsaAes;
}

void ProtectionSettings::SetAlgIdText(std::u16string_view text)
{
    algId = ParseUnsigned(text).value_or(0);
    if (!cryptAlgorithmClass && (algId & kAlgClassMask) == kAlgClassHash)
        cryptAlgorithmClass = CryptAlgorithmClass::kHash;
    if (!cryptAlgorithmType && (algId & kAlgTypeMask) == 0)
        cryptAlgorithmType = CryptAlgorithmType::kTypeAny;
    if (cryptAlgorithmSid == 0)
        cryptAlgorithmSid = KnownSidOrZero(static_cast<std::int32_t>(algId & kAlgSidMask));
}

void DeriveProtectionDefaults(ProtectionSettings& settings)
{
    DeriveAlgorithmName(settings);
    if (const Algorithm* algorithm = AlgorithmNamed(settings.algorithmName)) {
        if (!settings.cryptProviderType)
            settings.cryptProviderType = algorithm->provider;
        if (settings.cryptAlgorithmSid == 0)
            settings.cryptAlgorithmSid = algorithm->sid;
    }
    DeriveCryptoApiIds(settings);
}

std::optional<ProtectionSettings> NewProtectionFromPassword(std::u16string_view password)
{
    ProtectionSettings settings;
    if (password.empty())
        return settings;
    settings.legacyKey = LegacyPasswordKey(password);
    if (!NewSaltedHash(settings))
        return std::nullopt;
    DeriveProtectionDefaults(settings);
    return settings;
}

bool VerifyProtection(const ProtectionSettings& settings, std::u16string_view password)
{
    const std::uint32_t key = LegacyPasswordKey(password);
    if (key != 0 && key == settings.legacyKey)
        return true;

    // An algorithm whose hash is missing opens for nobody; a protection without either has no password.
    const Algorithm* algorithm = AlgorithmNamed(settings.algorithmName);
    if (!settings.HasHash() && (!algorithm || algorithm->hashSize == 0))
        return settings.legacyKey == 0;
    if (key != 0 && settings.legacyKey != 0 && settings.hashIsOfLegacyKey)
        return false;
    return algorithm && HashMatches(settings, *algorithm, password, key);
}

} // namespace zk
