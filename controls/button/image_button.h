#pragma once

#include <optional>

#include "base/bytes.h"
#include "controls/button/button_base.h"
#include "engine/drawing/image.h"

// Pictures are the bytes of image files. What is left out stays as it is.
struct ButtonImages {
    std::optional<Bytes> normal;
    std::optional<Bytes> hot;
    std::optional<Bytes> pressed;
    std::optional<Bytes> disabled;
    std::optional<ImageFit> drawMode;
    std::optional<RECT> margins;
};

// A push button whose face is a picture for each state. A state whose picture is missing or does
// not decode has no face, except that a disabled button falls back on its normal picture, dimmed.
class Ex_ImageButton : public Ex_ButtonBase {
public:
    void SetImages(ButtonImages images);

    const Bytes& NormalImage() const { return normalImage; }
    void NormalImage(Bytes value) { SetAndUpdate(normalImage, std::move(value)); }
    const Bytes& HotImage() const { return hotImage; }
    void HotImage(Bytes value) { SetAndUpdate(hotImage, std::move(value)); }
    const Bytes& PressedImage() const { return pressedImage; }
    void PressedImage(Bytes value) { SetAndUpdate(pressedImage, std::move(value)); }
    const Bytes& DisabledImage() const { return disabledImage; }
    void DisabledImage(Bytes value) { SetAndUpdate(disabledImage, std::move(value)); }

    // ImageFit::Centred draws no picture.
    ImageFit DrawMode() const { return drawMode; }
    void DrawMode(ImageFit value) { SetAndUpdate(drawMode, value); }
    // The centre of the nine-grid, in pixels of the pictures.
    RECT Margins() const { return Ex_XywhToRect(margins); }
    void Margins(const RECT& value);

protected:
    bool DrawBackground(const Ex_PaintContext& paint, ButtonState shown) override;
    bool AdjustContent(const Ex_PaintContext&, ButtonState, IconTextLayout&) override {
        return true;
    }
    LRESULT ButtonProc(const Message& message) override;

    // For derived classes: sees every message first.
    virtual LRESULT HookProc(const Message&) { return kUnhandled; }

private:
    const Bytes& PictureFor(ButtonState shown) const;
    LRESULT OnOwnDisabledLook(const Message& message);
    void OnDestroy();

    Bytes normalImage;
    Bytes hotImage;
    Bytes pressedImage;
    Bytes disabledImage;
    ImageFit drawMode = ImageFit::Natural;
    RectI margins;
};
