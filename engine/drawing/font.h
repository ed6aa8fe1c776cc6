// Sizes are pixels and styles are Gdiplus::FontStyle bits. A font is null only on a system that has
// no fonts at all, and everything here accepts that.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/win32.h"

using FontPtr = std::unique_ptr<Gdiplus::Font>;

constexpr int kDefaultFontSize = 12;

// Set by Ex_InitEngine.
inline FontPtr Ex_DefaultFont;

// A family that is not installed is replaced by that of the default font.
FontPtr Ex_CreateFont(std::string_view family, float size, int style);

// The first of 宋体, the caption font and any other family that is installed.
FontPtr Ex_CreateDefaultFont();

enum class SystemFont { Menu = 1, Caption, Message };
std::string Ex_SystemFontName(SystemFont kind = SystemFont::Caption);

std::string Ex_FontFamilyName(const Gdiplus::Font* font);
float Ex_FontSize(const Gdiplus::Font* font);
int Ex_FontStyle(const Gdiplus::Font* font);
float Ex_FontHeight(const Gdiplus::Graphics& graphics, const Gdiplus::Font* font);

// What is to differ from a given font.
struct FontOptions {
    std::optional<std::string> name;
    std::optional<int> size;
    std::optional<int> style;
};

// The font of an element: one of its own, or else the shared default. It serves as the pointer.
class ElementFont {
public:
    ElementFont() = default;
    explicit ElementFont(FontPtr font) : own(std::move(font)) {}
    explicit ElementFont(const FontOptions& options) { Change(options); }

    operator const Gdiplus::Font*() const { return own ? own.get() : Ex_DefaultFont.get(); }

    // Keeps what the options leave open.
    void Change(const FontOptions& options);

private:
    FontPtr own;
};
