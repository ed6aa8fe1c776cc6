#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "controls/captioned_element.h"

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
class Ex_ButtonBase : public CaptionedElement {
public:
    Ex_Element* Create(ElementParent where, const RectI& bounds, const ButtonOptions& options = {});

    bool Rounded() const { return rounded; }
    void Rounded(bool value) { SetAndUpdate(rounded, value); }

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
    void CaptionChanged() final;

    // False asks for the default background.
    virtual bool DrawBackground(const Ex_PaintContext& paint, ButtonState shown) = 0;
    // May move the icon and the caption before they are drawn. False asks for the focus rectangle.
    virtual bool AdjustContent(const Ex_PaintContext& paint, ButtonState shown,
                               IconTextLayout& layout) = 0;
    // Sees every message first. Any answer but kUnhandled keeps it from the base.
    virtual LRESULT ButtonProc(const Message& message) = 0;

private:
    void FadeTo(ButtonState newState);
    void DrawContent(const Ex_PaintContext& paint);
    IconTextLayout LayOutContent(const Ex_PaintContext& paint, Size iconSize) const;

    ButtonState state = ButtonState::Normal;
    bool rounded = false;

    Bytes icon;
    IconPlacement iconLayout = IconPlacement::Left;
    int iconOffsetX = 0;
    int iconOffsetY = 0;
    int iconGap = 0;
};
