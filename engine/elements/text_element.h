#pragma once

#include <string>

#include "engine/drawing/font.h"
#include "engine/drawing/string_format.h"
#include "engine/drawing/text.h"
#include "engine/tree/element.h"

// How an element's text looks when the element is created.
struct TextLook {
    FontOptions font;
    Ex_StringFormat stringFormat;
    Argb textColor;
    Glow textEffect = Glow::None;
    Argb effectColor;
    bool autoContrast = false;
};

// What labels and buttons share: the font, format and colours of their text, as properties.
class TextElement : public Ex_Element {
public:
    Argb TextColor() const { return textColor; }
    void TextColor(Argb value) { SetAndUpdate(textColor, value); }
    Glow TextEffect() const { return textEffect; }
    void TextEffect(Glow value) { SetAndUpdate(textEffect, value); }
    Argb EffectColor() const { return effectColor; }
    void EffectColor(Argb value) { SetAndUpdate(effectColor, value); }
    // Black or white text, whichever reads better on the window's background.
    bool AutoContrast() const { return autoContrast; }
    void AutoContrast(bool value) { SetAndUpdate(autoContrast, value); }

    const Gdiplus::Font* Font() const { return font; }
    void Font(FontPtr value);
    std::string FontName() const { return Ex_FontFamilyName(font); }
    void FontName(std::string value) { ChangeFont({.name = std::move(value)}); }
    int FontSize() const { return Trunc(Ex_FontSize(font)); }
    void FontSize(int value) { ChangeFont({.size = value}); }
    int FontStyle() const { return Ex_FontStyle(font); }
    void FontStyle(int value) { ChangeFont({.style = value}); }

    const Ex_StringFormat& StringFormat() const { return stringFormat; }
    void StringFormat(Ex_StringFormat value);

protected:
    // For Create and for WM_DESTROY; neither repaints.
    void TakeTextLook(TextLook look);
    void ReleaseTextLook();

    Ex_StringFormat& OwnFormat() { return stringFormat; }
    TextStyle CurrentStyle() const;

    // For a class that keeps the size of its text: runs when the font or the format is replaced.
    virtual void Measure() {}
    void MeasureAndUpdate();

private:
    void ChangeFont(const FontOptions& options);

    ElementFont font;
    Ex_StringFormat stringFormat;
    Argb textColor;
    Glow textEffect = Glow::None;
    Argb effectColor;
    bool autoContrast = false;
};
