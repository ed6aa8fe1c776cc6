// Opening and closing effects. They run inline, as the frames of a layered window, and let pending
// messages through after each frame.
#include "base/message_loop.h"
#include "engine/window/frame.h"
#include "engine/window/native_window.h"
#include "engine/window/window.h"

namespace {

void ShowPieces(HWND window, BackBuffer& canvas, HDC look, std::span<const EffectPiece> pieces) {
    canvas.Clear();
    for (const EffectPiece& piece : pieces) {
        BlendArea(canvas, piece.to, look, piece.from, piece.alpha);
    }
    Ex_UpdateLayered(window, canvas);
}

void ShowNothing(HWND window, Size size) {
    Ex_UpdateLayered(window, BackBuffer(size));
}

}  // namespace

void Ex_Window::ShowAnimated(WindowEffect effect, int milliseconds) {
    const auto alive = Watch();
    PumpPendingMessages();
    if (!alive) return;

    if (effect == WindowEffect::None) {
        Blur(BlurArea(size));
        ShowWindow(hwnd, SW_SHOWNORMAL);
        return;
    }

    Ex_PlayShowEffect(effect, milliseconds);
    if (!alive) return;
    MakeUpRepaints();
    Present();
    RedrawWindow(hwnd, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void Ex_Window::Ex_PlayShowEffect(WindowEffect effect, int milliseconds) {
    const auto alive = Watch();
    const BusyScope whileOpening(*this);
    if (!IsLayered()) {
        Ex_SetWindowStyle(hwnd, WS_EX_LAYERED, StyleWord::Extended);
        Ex_SetFrameWindowRegion(hwnd, size, frameStyle);
    }
    ShowNothing(hwnd, size);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    if (!alive) return;

    Blur({});
    PlayFrames(OpeningFrames(effect, size, milliseconds));
    if (!alive) return;

    Ex_UpdateLayered(hwnd, *memDc);
    Blur(BlurArea(size));
    if (!IsLayered()) Ex_ClearWindowStyle(hwnd, WS_EX_LAYERED, StyleWord::Extended);
}

// Leaves the window layered and invisible.
void Ex_Window::Ex_PlayCloseEffect() {
    if (closeEffect == WindowEffect::None) return;

    const auto alive = Watch();
    const BusyScope whileClosing(*this);
    Ex_SetWindowStyle(hwnd, WS_EX_LAYERED, StyleWord::Extended);
    Ex_UpdateLayered(hwnd, *memDc);
    PlayFrames(ClosingFrames(closeEffect, size));
    if (!alive) return;

    ShowNothing(hwnd, size);
    // Making up repaints later would bring the window back for an instant.
    redrawQueue.DropAreas();
}

void Ex_Window::PlayFrames(std::span<const EffectFrame> frames) {
    const auto alive = Watch();
    StopFade();  // Its ticks would show the whole window between the frames.
    BackBuffer canvas(size);
    for (const EffectFrame& frame : frames) {
        if (frame.blur) Blur(*frame.blur);
        ShowPieces(hwnd, canvas, *memDc, frame.pieces);
        Sleep(static_cast<DWORD>(frame.pause));
        PumpPendingMessages();
        if (!alive) return;
    }
}

void Ex_Window::Blur(const RECT& area) const {
    if (blurBehind && IsLayered()) Ex_EnableBlurBehind(hwnd, area, frameStyle);
}
