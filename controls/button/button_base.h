#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "engine/drawing/font.h"
#include "engine/drawing/string_format.h"
#include "engine/drawing/text.h"
#include "engine/tree/element.h"

enum class ButtonState { Disabled = -1, Normal, Hover, Pressed, Focused };

struct ButtonOptions {
    std::string_view caption;  // the character after its first "&" is the mnemonic
    Argb textColor = kDefaultTextColor;
    FontOptions font;
    Glow textEffect = Glow::None;
    Argb effectColor;
    std::optional<bool> rounded;  // absent: like the frame of the window that is the parent
    bool visible = true;
};

// What all push buttons share: a caption, an optional icon, and a look that follows the mouse and
// the focus. The click is the window host's doing and arrives at the routine for EXM_CLICK.
class Ex_ButtonBase : public Ex_Element {
public:
    Ex_Element* Create(ElementParent where, const RectI& bounds, const ButtonOptions& options = {});

    // The same caption again changes nothing.
    std::string Caption() const;
    void Caption(std::string_view value);
    const std::wstring& CaptionW() const { return caption; }
    void CaptionW(std::wstring value);

    Argb TextColor() const { return textColor; }
    void TextColor(Argb value) { SetAndUpdate(textColor, value); }
    Glow TextEffect() const { return textEffect; }
    void TextEffect(Glow value) { SetAndUpdate(textEffect, value); }
    Argb EffectColor() const { return effectColor; }
    void EffectColor(Argb value) { SetAndUpdate(effectColor, value); }
    // A black or white caption, whichever reads better on the window's background.
    bool AutoContrast() const { return autoContrast; }
    void AutoContrast(bool value) { SetAndUpdate(autoContrast, value); }
    bool Rounded() const { return rounded; }
    void Rounded(bool value) { SetAndUpdate(rounded, value); }

    const Gdiplus::Font* Font() const { return font; }
    void Font(FontPtr value) { SetAndUpdate(font, ElementFont(std::move(value))); }
    std::string FontName() const { return Ex_FontFamilyName(font); }
    void FontName(std::string value) { ChangeFont({.name = std::move(value)}); }
    int FontSize() const { return Trunc(Ex_FontSize(font)); }
    void FontSize(int value) { ChangeFont({.size = value}); }
    int FontStyle() const { return Ex_FontStyle(font); }
    void FontStyle(int value) { ChangeFont({.style = value}); }
    const Ex_StringFormat& StringFormat() const { return stringFormat; }
    void StringFormat(Ex_StringFormat value) { SetAndUpdate(stringFormat, std::move(value)); }

    // The bytes of an image file. The offsets move the caption too, also where there is no icon.
    const Bytes& Icon() const { return icon; }
    void Icon(Bytes value) { SetAndUpdate(icon, std::move(value)); }
    IconPlacement IconLayout() const { return iconLayout; }
    void IconLayout(IconPlacement value) { SetAndUpdate(iconLayout, value); }
    int IconOffsetX() const { return iconOffsetX; }
    void IconOffsetX(int value) { SetAndUpdate(iconOffsetX, value); }
    int IconOffsetY() const { return iconOffsetY; }
    void IconOffsetY(int value) { SetAndUpdate(iconOffsetY, value); }
    int IconGap() const { return iconGap; }
    void IconGap(int value) { SetAndUpdate(iconGap, value); }

    // The state that was drawn last.
    ButtonState State() const { return state; }
    // Paints a new state or the current one. Without `present` it only draws over the bitmap.
    void DrawState(std::optional<ButtonState> newState = {}, bool present = true);

protected:
    LRESULT ElementProc(const Message& message) final;

    // False asks for the default background.
    virtual bool DrawBackground(const Ex_PaintContext& paint, ButtonState shown) = 0;
    // May move the icon and the caption before they are drawn. False asks for the focus rectangle.
    virtual bool AdjustContent(const Ex_PaintContext& paint, ButtonState shown,
                               IconTextLayout& layout) = 0;
    // Sees every message first. Any answer but kUnhandled keeps it from the base.
    virtual LRESULT ButtonProc(const Message& message) = 0;

private:
    void ChangeFont(const FontOptions& options);
    void FadeTo(ButtonState newState);
    void DrawContent(const Ex_PaintContext& paint);
    IconTextLayout LayOutContent(const Ex_PaintContext& paint, Size iconSize) const;
    TextStyle CaptionStyle() const;
    void OnDestroy();

    ButtonState state = ButtonState::Normal;
    std::wstring caption;
    ElementFont font;
    Ex_StringFormat stringFormat;
    Argb textColor;
    Glow textEffect = Glow::None;
    Argb effectColor;
    bool autoContrast = false;
    bool rounded = false;

    Bytes icon;
    IconPlacement iconLayout = IconPlacement::Left;
    int iconOffsetX = 0;
    int iconOffsetY = 0;
    int iconGap = 0;
};
