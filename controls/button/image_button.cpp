#include "controls/button/image_button.h"

void Ex_ImageButton::SetImages(ButtonImages images) {
    if (images.normal) normalImage = std::move(*images.normal);
    if (images.hot) hotImage = std::move(*images.hot);
    if (images.pressed) pressedImage = std::move(*images.pressed);
    if (images.disabled) disabledImage = std::move(*images.disabled);
    if (images.drawMode) drawMode = *images.drawMode;
    if (images.margins) margins = Ex_RectToXywh(*images.margins);
    Update();
}

void Ex_ImageButton::Margins(const RECT& value) {
    margins = Ex_RectToXywh(value);
    if (drawMode == ImageFit::NineGrid) Update();
}

const Bytes& Ex_ImageButton::PictureFor(ButtonState shown) const {
    if (Disabled()) return disabledImage.empty() ? normalImage : disabledImage;
    switch (shown) {
        case ButtonState::Hover:
        case ButtonState::Focused: return hotImage;
        case ButtonState::Pressed: return pressedImage;
        case ButtonState::Disabled: return disabledImage;
        default: return normalImage;
    }
}

bool Ex_ImageButton::DrawBackground(const Ex_PaintContext& paint, ButtonState shown) {
    const BitmapPtr face = Ex_ImageFromBytes(PictureFor(shown));
    switch (drawMode) {
        case ImageFit::Natural: Ex_DrawImageAt(paint.graphics, face.get(), paint.area); break;
        case ImageFit::Stretched: Ex_DrawImageRect(paint.graphics, face.get(), paint.area); break;
        case ImageFit::NineGrid:
            Ex_DrawNineGrid(paint.graphics, face.get(), paint.area, margins);
            break;
        case ImageFit::Centred: break;
    }
    return true;
}

LRESULT Ex_ImageButton::ButtonProc(const Message& message) {
    const auto alive = Watch();
    const LRESULT answer = HookProc(message);
    if (answer != kUnhandled || !alive) return answer;

    switch (message.id) {
        case WM_CREATE: Kind(EXK_IMAGEBUTTON); break;
        case WM_DESTROY: OnDestroy(); break;
        case EXM_SETFOCUS:
        case EXM_KILLFOCUS: return 0;  // the focus does not change the face
        case EXM_OWNDISABLEDLOOK: return OnOwnDisabledLook(message);
        default: break;
    }
    return kUnhandled;
}

LRESULT Ex_ImageButton::OnOwnDisabledLook(const Message& message) {
    if (disabledImage.empty()) return kUnhandled;
    HookProc({WM_PAINT, message.wParam, message.lParam});
    return 0;
}

void Ex_ImageButton::OnDestroy() {
    normalImage = hotImage = pressedImage = disabledImage = Bytes();
}
