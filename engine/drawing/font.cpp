#include "engine/drawing/font.h"

#include <cstddef>
#include <vector>

#include "base/code_page.h"
#include "base/one_based.h"
#include "engine/drawing/geometry.h"

namespace {

constexpr std::string_view kPreferredFamily = "宋体";

FontPtr FontOfFamily(const Gdiplus::FontFamily& family, float size = kDefaultFontSize,
                     int style = Gdiplus::FontStyleRegular) {
    auto font = std::make_unique<Gdiplus::Font>(&family, size, style, Gdiplus::UnitPixel);
    return font->GetLastStatus() == Gdiplus::Ok ? std::move(font) : nullptr;
}

Gdiplus::FontFamily FamilyNamed(std::string_view name) {
    return {Ex_AnsiToWide(name).c_str()};
}

FontPtr AnyInstalledFont() {
    const Gdiplus::InstalledFontCollection installed;
    std::vector<Gdiplus::FontFamily> families(static_cast<std::size_t>(installed.GetFamilyCount()));
    INT found = 0;
    installed.GetFamilies(CountOf(families), families.data(), &found);
    for (const Gdiplus::FontFamily& family : families) {
        if (FontPtr font = FontOfFamily(family)) return font;
    }
    return nullptr;
}

const LOGFONTW& FontOfKind(const NONCLIENTMETRICSW& metrics, SystemFont kind) {
    switch (kind) {
        case SystemFont::Menu: return metrics.lfMenuFont;
        case SystemFont::Message: return metrics.lfMessageFont;
        default: return metrics.lfCaptionFont;
    }
}

// Wide, because a family's name need not fit into our code page.
std::wstring FamilyNameOf(const Gdiplus::Font* font) {
    Gdiplus::FontFamily family;
    WCHAR name[LF_FACESIZE]{};
    if (font && font->GetFamily(&family) == Gdiplus::Ok) family.GetFamilyName(name, LANG_NEUTRAL);
    return name;
}

}  // namespace

FontPtr Ex_CreateFont(std::string_view family, float size, int style) {
    if (FontPtr font = FontOfFamily(FamilyNamed(family), size, style)) return font;
    return FontOfFamily({FamilyNameOf(Ex_DefaultFont.get()).c_str()}, size, style);
}

FontPtr Ex_CreateDefaultFont() {
    if (FontPtr font = FontOfFamily(FamilyNamed(kPreferredFamily))) return font;
    if (FontPtr font = FontOfFamily(FamilyNamed(Ex_SystemFontName()))) return font;
    return AnyInstalledFont();
}

std::string Ex_SystemFontName(SystemFont kind) {
    NONCLIENTMETRICSW metrics{.cbSize = offsetof(NONCLIENTMETRICSW, iPaddedBorderWidth)};
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0)) {
        std::string face = Ex_WideToAnsi(FontOfKind(metrics, kind).lfFaceName);
        // Tahoma has no Chinese characters.
        if (face != "Tahoma" && Ex_CreateFont(face, kDefaultFontSize, Gdiplus::FontStyleRegular)) {
            return face;
        }
    }
    return std::string(kPreferredFamily);
}

std::string Ex_FontFamilyName(const Gdiplus::Font* font) {
    return Ex_WideToAnsi(FamilyNameOf(font));
}

float Ex_FontSize(const Gdiplus::Font* font) {
    return font ? font->GetSize() : 0;
}

int Ex_FontStyle(const Gdiplus::Font* font) {
    return font ? font->GetStyle() : Gdiplus::FontStyleRegular;
}

float Ex_FontHeight(const Gdiplus::Graphics& graphics, const Gdiplus::Font* font) {
    return font ? font->GetHeight(&graphics) : 0;
}

void ElementFont::Change(const FontOptions& options) {
    if (!options.name && !options.size && !options.style) return;

    const Gdiplus::Font* current = *this;
    own = Ex_CreateFont(options.name ? *options.name : Ex_FontFamilyName(current),
                        options.size ? ToFloat(*options.size) : Ex_FontSize(current),
                        options.style.value_or(Ex_FontStyle(current)));
}
