#include "app/skin_window.h"

#include <array>
#include <functional>
#include <string_view>

#include "app/globals.h"
#include "app/runtime/unit_properties.h"
#include "app/settings.h"
#include "app/title_button.h"
#include "app/window_definitions.h"

namespace {

constexpr Point kOffsetFromMainWindow{76, 48};

struct Swatch {
    std::string_view caption;
    RectI bounds;
    COLORREF color;
};

// One for each of ColorButtons.
constexpr std::array<Swatch, decltype(ColorButtons)::kCount> kSwatches{{
    {"颜色一", {37, 32, 80, 40}, kDefaultSkinColor},
    {"颜色二", {124, 32, 80, 40}, RGB(94, 160, 202)},
    {"颜色三", {212, 32, 80, 40}, RGB(80, 181, 6)},
    {"颜色四", {37, 77, 80, 40}, RGB(255, 183, 0)},
    {"颜色五", {124, 77, 80, 40}, RGB(135, 224, 145)},
    {"颜色六", {212, 77, 80, 40}, RGB(247, 247, 247)},
    {"颜色七", {37, 123, 80, 40}, RGB(201, 203, 200)},
    {"颜色八", {124, 123, 80, 40}, RGB(0, 96, 192)},
    {"颜色九", {212, 123, 80, 40}, RGB(0, 188, 242)},
}};

void ForEachColor(auto action) {
    int number = 0;
    for (const Swatch& swatch : kSwatches) action(*ColorButtons[++number], swatch);
}

// The main window comes first, since the skin window takes its background from there.
void ApplyColor(COLORREF color) {
    for (const auto& host : WindowHosts) {
        host->Redraw({.bkColor = color, .presentMode = PresentMode::FadeIn});
    }
    WriteSkinColor(color);
}

void HandleSkinEvent(const Ex_Element* element, const Message& message) {
    if (message.id != EXM_CLICK) return;
    if (element == SkinCloseButton.get()) return DestroyUnit(SkinWindow);
    ForEachColor([element](const Ex_GlowButton& button, const Swatch& swatch) {
        if (element == &button) ApplyColor(swatch.color);
    });
}

void SkinEventRelay(const ElementEvent& event) {
    HandleSkinEvent(event.element, event.message);
}

void CreateColorButton(HWND window, Ex_GlowButton& button, const Swatch& swatch) {
    const Argb color = Ex_ColorToArgb(swatch.color);
    // Without a dark halo, the palest captions would be lost on the button's white face.
    const Glow halo = Ex_IsColorDark(color) ? Glow::None : Glow::Sharp;
    button.Create(window, swatch.bounds,
                  {.caption = swatch.caption, .textColor = color, .textEffect = halo});
    button.Cursor(IDC_HAND);
}

void MoveOverMainWindow() {
    WriteUnitProperty(SkinWindow, UnitX,
                      ReadUnitProperty(MainWindow, UnitX) + kOffsetFromMainWindow.x);
    WriteUnitProperty(SkinWindow, UnitY,
                      ReadUnitProperty(MainWindow, UnitY) + kOffsetFromMainWindow.y);
}

}  // namespace

void BuildSkinWindow() {
    const HWND window = GetUnitHandle(SkinWindow);
    MoveOverMainWindow();

    Ex_Window& host = *WindowHosts[kSkinHost];
    host.Attach(window, {.captionFlags = EXCF_TITLE,
                         .frameStyle = FrameKind::Square,
                         .resizable = false,
                         .dragByBackground = false,
                         .skinParent = GetUnitHandle(MainWindow)});
    CreateTitleButton(*SkinCloseButton, window, {298, 7, 27, 22}, L"close");
    ForEachColor(std::bind_front(CreateColorButton, window));

    host.ShowAnimated(WindowEffect::Fade);
    host.SetCloseEffect(WindowEffect::Fade);
    for (const auto& button : ColorButtons) button->SetEventHandler(EXM_CLICK, SkinEventRelay);
    SkinCloseButton->SetEventHandler(EXM_CLICK, SkinEventRelay);
}
