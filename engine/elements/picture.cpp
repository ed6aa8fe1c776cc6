#include "engine/elements/picture.h"

#include <algorithm>

#include "base/one_based.h"
#include "engine/drawing/icon.h"

namespace {

// Frame delays are hundredths of a second.
constexpr int kDefaultDelay = 10;
constexpr int kMillisecondsPerDelay = 10;

}  // namespace

Ex_Element* Ex_Picture::Create(ElementParent where, const RectI& bounds, ByteView bytes,
                               const PictureOptions& options) {
    if (Handle()) return this;

    Load(bytes);
    playing = options.playing;
    return CreateWith(where, bounds, options);
}

Ex_Element* Ex_Picture::CreateFromIcon(ElementParent where, const RectI& bounds, HICON icon,
                                       const PictureOptions& options) {
    if (Handle()) return this;

    imageData.clear();
    Take(Ex_IconToBitmap(icon));
    playing = false;
    return CreateWith(where, bounds, options);
}

Ex_Element* Ex_Picture::CreateWith(ElementParent where, const RectI& bounds,
                                   const PictureOptions& options) {
    backColor = options.backColor;
    fixZeroDelays = options.fixZeroDelays;
    drawMode = options.drawMode;
    margins = options.margins;
    borderStyle = options.border;
    return CreateElement(where, bounds, {.kind = EXK_PICTURE, .visible = options.visible});
}

void Ex_Picture::Load(ByteView bytes) {
    // The bytes may be our own.
    imageData = Bytes(bytes.begin(), bytes.end());
    Take(DecodeImage(imageData));
}

void Ex_Picture::Take(ImagePtr newImage) {
    image = std::move(newImage);
    frameCount = image ? std::max(Ex_FrameCount(image.get()), 1) : 0;
    frameIndex = FirstFrame();
    frameDelays = Ex_ReadFrameDelays(image.get());
}

void Ex_Picture::Playing(bool value) {
    frameIndex = FirstFrame();
    SetAndUpdate(playing, value);
}

void Ex_Picture::Image(ByteView bytes, std::optional<TransitionOptions> transition, bool redraw) {
    Load(bytes);
    if (!redraw) return;

    if (transition) {
        Transition(*transition);
    } else {
        Transition(0);
    }
    Update();
}

LRESULT Ex_Picture::ElementProc(const Message& message) {
    switch (message.id) {
        case WM_PAINT:
        case EXM_SHOWN: Paint(); break;
        // The focus cue comes or goes; the frame stays.
        case EXM_SETFOCUS:
        case EXM_KILLFOCUS: Draw(); break;
        case WM_TIMER: OnTimer(); break;
        case WM_DESTROY: OnDestroy(); break;
        default: break;
    }
    return kUnhandled;
}

void Ex_Picture::OnTimer() {
    // A new frame would cut the change of picture short.
    if (InTransition()) return;
    if (!playing || frameCount <= 1) return StopTimer();
    // Unseen, the animation runs on, as far as its end.
    if (Disabled()) return ScheduleNextFrame();
    Paint();
}

void Ex_Picture::OnDestroy() {
    playing = false;
    Load({});
}

// A disabled picture keeps the frame that it shows, while its animation runs on.
void Ex_Picture::Paint() {
    if (!Disabled() && frameCount > 1) {
        frameIndex = FrameDue();
        Ex_SelectFrame(image.get(), frameIndex - 1);
    }
    const auto alive = Watch();
    Draw();
    if (alive && frameCount > 1) ScheduleNextFrame();
}

// With the frame of the image that is selected.
void Ex_Picture::Draw() {
    const auto paint = Ex_BeginPaint(*this);
    if (!paint) return;
    if (backColor) Ex_FillRectSolid(paint->graphics, paint->area, backColor);
    DrawImage(*paint);
    Ex_DrawBorder(paint->graphics, paint->area, borderStyle);
    DrawFocusCue(*this, *paint, paint->area);
    Ex_EndPaint(*this, *paint);
}

void Ex_Picture::DrawImage(const Ex_PaintContext& paint) {
    Gdiplus::Graphics& surface = paint.graphics;
    switch (drawMode) {
        case ImageFit::Natural: return Ex_DrawImageAt(surface, image.get(), paint.area);
        case ImageFit::Stretched: return Ex_DrawImageRect(surface, image.get(), paint.area);
        case ImageFit::Centred:
            return Ex_DrawImageAt(surface, image.get(), paint.area, Anchor::Centre);
        case ImageFit::NineGrid: return DrawSkin(surface, image.get(), paint.area, margins);
    }
}

// The count goes one past the last frame at most, and the frame that is due follows from it.
void Ex_Picture::ScheduleNextFrame() {
    frameIndex = std::min(frameIndex, frameCount) + 1;
    StartTimer(DelayOf(FrameDue()) * kMillisecondsPerDelay);
}

int Ex_Picture::FirstFrame() const {
    return std::min(frameCount, 1);
}

// Past the last frame, or when stopped, the animation starts again.
int Ex_Picture::FrameDue() const {
    return frameIndex > frameCount || !playing ? FirstFrame() : frameIndex;
}

int Ex_Picture::DelayOf(int frame) const {
    constexpr int kLongestDelay = 0xFFFF;  // the most that a GIF can ask for

    const int* delay = ItemAt(frameDelays, frame);
    if (!delay || (*delay == 0 && fixZeroDelays)) return kDefaultDelay;
    return std::clamp(*delay, 0, kLongestDelay);
}
