#include "platform/fonts.h"

#include "platform/windows/gdi.h"

#include <algorithm>
#include <bit>

namespace zk::platform {
namespace {

LOGFONTW LogicalFont(const FontRequest& request)
{
    LOGFONTW font{
        .lfHeight = request.height,
        .lfWidth = request.width,
        .lfEscapement = request.escapement,
        .lfOrientation = request.orientation,
        .lfWeight = request.weight,
        .lfItalic = request.italic,
        .lfUnderline = request.underline,
        .lfStrikeOut = request.strikeOut,
        .lfCharSet = request.charset,
        .lfOutPrecision = request.outputPrecision,
        .lfClipPrecision = request.clipPrecision,
        .lfQuality = request.quality,
        .lfPitchAndFamily = request.pitchAndFamily,
    };
    std::ranges::copy(request.face.substr(0, LF_FACESIZE - 1), font.lfFaceName);
    return font;
}

/// Keeps a font selected into a device context, and puts the earlier one back.
class Selection {
public:
    Selection(HDC device, HFONT font) : device_(device), previous_(SelectObject(device, font)) {}
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;
    ~Selection()
    {
        if (previous_)
            SelectObject(device_, previous_);
    }

    explicit operator bool() const { return previous_ != nullptr; }

private:
    HDC device_;
    HGDIOBJ previous_;
};

FontMetrics MetricsFrom(const TEXTMETRICW& metrics)
{
    constexpr BYTE kFamilyBits = 0xF0;
    constexpr BYTE kVariablePitch = TMPF_FIXED_PITCH; // Windows' name says the opposite of what the bit means.
    return {.charset = metrics.tmCharSet,
            .family = static_cast<BYTE>(metrics.tmPitchAndFamily & kFamilyBits),
            .variablePitch = (metrics.tmPitchAndFamily & kVariablePitch) != 0};
}

void ReadMetrics(HDC device, FontFacts& facts)
{
    OUTLINETEXTMETRICW outline{.otmSize = sizeof outline};
    TEXTMETRICW plain{};
    if (!facts.nameTable.empty() && GetOutlineTextMetricsW(device, sizeof outline, &outline)) {
        facts.panose = std::bit_cast<decltype(facts.panose)>(outline.otmPanoseNumber);
        facts.metrics = MetricsFrom(outline.otmTextMetrics);
    } else if (GetTextMetricsW(device, &plain)) {
        facts.metrics = MetricsFrom(plain);
    }
}

std::optional<FontFacts> ReadSelectedFont(HDC device)
{
    constexpr DWORD kNameTable = 0x656D616E; // "name"

    WCHAR face[LF_FACESIZE + 1]{};
    if (GetTextFaceW(device, LF_FACESIZE, face) == 0)
        return std::nullopt;

    FontFacts facts{.face = {face, std::ranges::find(face, L'\0')}};
    FONTSIGNATURE signature{};
    facts.deviceCharset = static_cast<BYTE>(GetTextCharsetInfo(device, &signature, 0));
    facts.signature = std::bit_cast<FontSignature>(signature);
    facts.nameTable =
        FetchBytes([&](UINT size, BYTE* buffer) { return GetFontData(device, kNameTable, 0, buffer, size); });
    ReadMetrics(device, facts);
    return facts;
}

class InstalledFonts final : public FontProvider {
public:
    std::optional<FontFacts> Select(const FontRequest& request) const override
    {
        const auto screen = request.device ? nullptr : ScreenContext();
        const HDC device = request.device ? static_cast<HDC>(request.device) : screen.get();
        const LOGFONTW logical = LogicalFont(request);
        const ScopedGdiObject<HFONT> font(CreateFontIndirectW(&logical));
        if (!device || !font)
            return std::nullopt;

        const Selection selection(device, font.get());
        return selection ? ReadSelectedFont(device) : std::nullopt;
    }

    std::uint16_t UserLanguage() const override { return GetUserDefaultLangID(); }
};

} // namespace

const FontProvider& SystemFonts()
{
    static const InstalledFonts fonts;
    return fonts;
}

} // namespace zk::platform
