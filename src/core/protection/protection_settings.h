// A document's protection: what may still be edited, and the hash of the password with all that produced it.
#pragma once

#include "core/text/vocabulary.h"
#include "platform/bytes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zk {

enum class EditKind { kComments, kForms, kNone, kReadOnly, kTrackedChanges };
enum class CryptProviderType { kCustom, kRsaAes, kRsaFull };
enum class CryptAlgorithmClass { kCustom, kHash };
enum class CryptAlgorithmType { kCustom, kTypeAny };

inline constexpr auto kEditKinds =
    MakeEnumVocabulary<EditKind>({u"comments", u"forms", u"none", u"readOnly", u"trackedChanges"});
inline constexpr auto kCryptProviderTypes = MakeEnumVocabulary<CryptProviderType>({u"custom", u"rsaAES", u"rsaFull"});
inline constexpr auto kCryptAlgorithmClasses = MakeEnumVocabulary<CryptAlgorithmClass>({u"custom", u"hash"});
inline constexpr auto kCryptAlgorithmTypes = MakeEnumVocabulary<CryptAlgorithmType>({u"custom", u"typeAny"});

/// A text that is overwritten with zeros when it is replaced or released.
class SecretText {
public:
    SecretText() = default;
    SecretText(const SecretText&) = default;
    SecretText& operator=(const SecretText& other);
    ~SecretText();

    void Set(std::u16string_view text);
    std::u16string_view Get() const { return text_; }
    bool Empty() const { return text_.empty(); }

private:
    std::u16string text_;
};

/// The setters take the texts of attributes, or of the fields of a protection string.
struct ProtectionSettings {
    EditKind editKind = EditKind::kNone;
    bool enforcement = true;
    bool formatting = false;

    SecretText algorithmName;
    SecretText hashText; ///< Base64.
    SecretText saltText; ///< Base64.
    std::int32_t spinCount = 0;

    std::optional<CryptProviderType> cryptProviderType;
    std::optional<CryptAlgorithmClass> cryptAlgorithmClass = CryptAlgorithmClass::kHash;
    std::optional<CryptAlgorithmType> cryptAlgorithmType = CryptAlgorithmType::kTypeAny;
    std::int32_t cryptAlgorithmSid = 0; ///< 0 for none.
    SecretText cryptProvider;
    SecretText algIdExt;
    SecretText algIdExtSource;
    SecretText cryptProviderTypeExt;
    SecretText cryptProviderTypeExtSource;

    /// The same choice in the numbers of CryptoAPI; 0 for none.
    std::uint32_t providerType = 0;
    std::uint32_t algId = 0;

    std::uint32_t legacyKey = 0;   ///< The 32-bit key of the password; 0 for none.
    bool hashIsOfLegacyKey = true; ///< Otherwise it is of the password itself.

    /// Whether the hash text holds any bytes.
    bool HasHash() const;

    void SetEditKind(std::u16string_view text);
    void SetAlgorithmName(std::u16string_view text) { algorithmName.Set(text); }
    void SetHashText(std::u16string_view text) { hashText.Set(text); }
    void SetSaltText(std::u16string_view text) { saltText.Set(text); }
    void SetSpinCountText(std::u16string_view text);
    void SetCryptProviderType(std::u16string_view text) { cryptProviderType = kCryptProviderTypes.Find(text); }
    void SetCryptAlgorithmClass(std::u16string_view text) { cryptAlgorithmClass = kCryptAlgorithmClasses.Find(text); }
    void SetCryptAlgorithmType(std::u16string_view text) { cryptAlgorithmType = kCryptAlgorithmTypes.Find(text); }
    void SetCryptAlgorithmSidText(std::u16string_view text);
    void SetCryptProvider(std::u16string_view text) { cryptProvider.Set(text); }
    void SetAlgIdExt(std::u16string_view text);
    void SetAlgIdExtSource(std::u16string_view text) { algIdExtSource.Set(text); }
    void SetCryptProviderTypeExt(std::u16string_view text);
    void SetCryptProviderTypeExtSource(std::u16string_view text) { cryptProviderTypeExtSource.Set(text); }
    void SetProviderTypeText(std::u16string_view text);
    void SetAlgIdText(std::u16string_view text);
};

/// Fills in what follows from the rest: the algorithm from its sid, the provider and the ids from the algorithm, and
/// a new hash for a legacy key that has none.
void DeriveProtectionDefaults(ProtectionSettings& settings);

/// A SHA-512 protection with a fresh salt, or the defaults for an empty password. Nothing when the system cannot hash.
std::optional<ProtectionSettings> NewProtectionFromPassword(std::u16string_view password);

/// Whether the password opens the protection.
bool VerifyProtection(const ProtectionSettings& settings, std::u16string_view password);

} // namespace zk
