// The full redraw, the busy state and the fade-in.
#include <algorithm>
#include <utility>

#include "engine/drawing/clip.h"
#include "engine/tree/compositor.h"
#include "engine/window/frame.h"
#include "engine/window/native_window.h"
#include "engine/window/window.h"

namespace {

constexpr int kFadeInterval = 50;
constexpr int kFadeAlphaStep = 51;

std::unique_ptr<Gdiplus::Region> ClipRegion(Size size, FrameShape shape, FrameKind frame) {
    return Ex_RegionFromHrgn(Ex_FrameRegion(size, shape, frame).get());
}

BackBufferPtr CopyOf(const BackBuffer& buffer) {
    BackBufferPtr copy = Ex_CreateBackBuffer(buffer.Extent());
    CopyArea(*copy, buffer, AtOrigin(buffer.Extent()));
    return copy;
}

// Gives what has been drawn inside the clip one overall opacity.
void MakeTranslucent(BackBuffer& buffer, int alpha) {
    // GDI+ must not be handed a GDI bitmap that has been selected into a device context.
    const BackBufferPtr copy = CopyOf(buffer);
    Gdiplus::Bitmap drawn =
        BitmapOver(copy->Dib().Pixels(), copy->Extent().width, PixelFormat32bppRGB);
    buffer.Graphics().Clear(Argb{});
    Ex_DrawImageAlpha(buffer.Graphics(), &drawn, AtOrigin(buffer.Extent()), alpha);
}

UINT_PTR FadeTimerId(const Ex_Window* host) {
    return reinterpret_cast<UINT_PTR>(host);
}

}  // namespace

void Ex_Window::Redraw(const RedrawOptions& options) {
    const auto alive = Watch();
    if (!alive) return;

    const bool fadeIn = options.presentMode == PresentMode::FadeIn;
    {
        const BusyScope whileDrawing(*this);
        StopFade();
        TakeBackground(options);
        BackBufferPtr oldLook = fadeIn && IsLayered() ? CopyOf(*memDc) : nullptr;

        DrawBackdrop();
        if (alive) LayoutCaption();
        if (alive) Ex_ComposeAll(*this, !options.quietRedraw);
        if (!alive) return;

        // All of the window has been composed, so nothing waits any longer.
        redrawQueue.DropAreas();
        Blur(BlurArea(size));
        if (fadeIn) StartFade(std::move(oldLook));
    }
    if (options.presentMode == PresentMode::AtOnce) Present();
}

void Ex_Window::TakeBackground(const RedrawOptions& options) {
    if (const Ex_Window* lender = Ex_WindowFromHwnd(skinParent)) {
        bkImage = lender->bkImage;
        bkColor = lender->bkColor;
        return;
    }
    if (options.bkImageData) {
        bkImage = Ex_ImageFromBytes(*options.bkImageData);
        bkColor = Ex_AverageColor(bkImage.get());
    }
    if (options.bkColor && options.bkColor != CLR_INVALID) bkColor = *options.bkColor;
}

// Draws all that lies behind the elements, and keeps it for the repaints to start from.
void Ex_Window::DrawBackdrop() {
    const auto alive = Watch();
    const BackBufferPtr buffer = memDc;
    Gdiplus::Graphics& graphics = buffer->Graphics();
    const bool framed = frameStyle != FrameKind::SkinOnly;

    buffer->Clear();
    Ex_ResetClip(graphics);
    if (framed) {
        Ex_SetClipRegion(graphics, *ClipRegion(size, kBackgroundShape, frameStyle));
        DrawBackground(graphics);
    } else {
        DrawSkin(graphics, bkImage.get(), AtOrigin(size), margins);
    }

    Raise(onPaint, hwnd, graphics, size);
    if (!alive) return;

    if (framed) DrawFrameLines(graphics, size, frameStyle);
    Ex_ResetClip(graphics);
    elementClip = framed
                      ? std::make_shared<PixelClip>(Ex_FrameRegion(size, kElementShape, frameStyle))
                      : nullptr;
    if (framed) FinishFrame(graphics);
    if (alive) CopyArea(*bkDc, *memDc, AtOrigin(size));
}

void Ex_Window::DrawBackground(Gdiplus::Graphics& graphics) const {
    if (!bkImage) {
        graphics.Clear(Ex_ColorToArgb(bkColor, alpha.value_or(kOpaque)));
        return;
    }
    graphics.Clear(Ex_ColorToArgb(bkColor));
    DrawBackgroundImage(graphics);
    if (alpha) MakeTranslucent(*memDc, *alpha);
}

void Ex_Window::DrawBackgroundImage(Gdiplus::Graphics& graphics) const {
    const RectI frame = Inset(AtOrigin(size), kShadowMargin);
    const RectI natural = AtOrigin(ImageSize(bkImage.get()));
    switch (bkLayout) {
        case BackgroundLayout::Natural:
            Ex_DrawImageAt(graphics, bkImage.get(), frame);
            if (edgeGlow)
                Ex_DrawEdgeGlow(graphics, natural, bkColor, {.top = false, .left = false});
            break;
        case BackgroundLayout::Stretched: Ex_DrawImageRect(graphics, bkImage.get(), frame); break;
        case BackgroundLayout::Centred: {
            const RectI centred = Ex_AdjustRect(natural, (size.width - natural.width) / 2,
                                                (size.height - natural.height) / 2);
            Ex_DrawImageAt(graphics, bkImage.get(), centred);
            if (edgeGlow) Ex_DrawEdgeGlow(graphics, Ex_AdjustRect(centred, -1, -1, 1, 1), bkColor);
            break;
        }
    }
}

// The margin is cut off a plain window and holds the shadow of a layered one.
void Ex_Window::FinishFrame(Gdiplus::Graphics& graphics) {
    if (!IsLayered()) {
        Ex_SetFrameWindowRegion(hwnd, size, frameStyle);
    } else if (captionFlags & EXCF_SHADOW) {
        Ex_DrawOuterShadow(graphics, Inset(AtOrigin(size), kShadowMargin), frameStyle,
                           shadowColor == CLR_INVALID ? RGB(0, 0, 0) : shadowColor);
    }
}

void Ex_Window::Present(std::optional<RectF> area) {
    Ex_PresentRect(*this, area.value_or(AtOrigin(size)));
}

Ex_Window::BusyScope::BusyScope(Ex_Window& window) : host(window.Watch()) {
    ++window.busy;
}

Ex_Window::BusyScope::~BusyScope() {
    if (host) --host->busy;
}

void Ex_Window::WhileBusy(const std::function<void()>& work) {
    const auto alive = Watch();
    {
        const BusyScope whileWorking(*this);
        work();
    }
    if (!alive) return;
    // Nothing of a hidden window is seen area by area, so composing all of it once leaves the
    // same back buffer as the areas that waited would, for a fraction of the work.
    if (!Busy() && !IsWindowVisible(hwnd)) {
        redrawQueue.DropAreas();
        Ex_ComposeAll(*this, false);
        if (!alive) return;
        // No drain follows to hand a layered window its look, and it would be shown with the old
        // one.
        if (IsLayered()) Present();
    }
    MakeUpRepaints();
}

void Ex_Window::MakeUpRepaints() {
    redrawQueue.Process();
}

void Ex_Window::StartFade(BackBufferPtr oldLook) {
    fade.emplace(*this, std::move(oldLook));
    Ex_StartTimer(hwnd, FadeTimerId(this), kFadeInterval, FadeInTimerProc);
}

void Ex_Window::StopFade() {
    if (!fade) return;
    KillTimer(hwnd, FadeTimerId(this));
    fade.reset();
}

void CALLBACK Ex_Window::FadeInTimerProc(HWND window, UINT, UINT_PTR, DWORD) {
    if (Ex_Window* host = Ex_WindowFromHwnd(window)) host->AdvanceFade();
}

// Each tick lays the new look over what the tick before has left.
void Ex_Window::AdvanceFade() {
    if (!fade) return;

    if (fade->fadeDc) Ex_UpdateLayered(hwnd, *fade->fadeDc);
    const HDC target = fade->fadeDc ? *fade->fadeDc : windowDc.get();
    fade->fadeAlpha = std::min(fade->fadeAlpha + kFadeAlphaStep, kOpaque);
    BlendArea(target, AtOrigin(size), *memDc, AtOrigin(size), fade->fadeAlpha);
    if (fade->fadeAlpha < kOpaque) return;

    StopFade();
    Present();
    MakeUpRepaints();
}
