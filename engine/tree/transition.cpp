// A repainted element can give way to its new look over several frames, one for each timer tick.
#include "engine/drawing/back_buffer.h"
#include "engine/tree/compositor.h"
#include "engine/tree/element.h"
#include "engine/window/native_window.h"
#include "engine/window/window.h"

namespace {

// Both looks are laid over the same background, and the two results are mixed.
void DrawFadeFrame(const Ex_ComposeRecord& record, int alpha) {
    const RectI clip = Trunc(record.clip);
    CopyArea(record.scratchDc, record.targetDc, clip);
    Ex_DrawImageAlpha(record.targetGraphics, record.snapshot, record.rect, alpha);
    Ex_DrawImageAlpha(record.scratchGraphics, record.bitmap, record.rect, alpha);
    BlendArea(record.targetDc, clip, record.scratchDc, clip, alpha * record.frame / record.frames);
}

// The old look leaves in the direction, and the new one follows it in.
void DrawSlideFrame(const Ex_ComposeRecord& record, Point direction) {
    const RectI rect = Trunc(record.rect);
    const RectI leaving =
        Ex_AdjustRect(rect, direction.x * record.frame * (rect.width / record.frames),
                      direction.y * record.frame * (rect.height / record.frames));
    const RectI entering =
        Ex_AdjustRect(leaving, -direction.x * rect.width, -direction.y * rect.height);

    // The area being composed may be larger than the element.
    Gdiplus::Graphics& graphics = record.targetGraphics;
    const Gdiplus::GraphicsState state = graphics.Save();
    graphics.IntersectClip(record.rect);
    Ex_DrawImageAt(graphics, record.snapshot, leaving);
    Ex_DrawImageAt(graphics, record.bitmap, entering);
    graphics.Restore(state);
}

}  // namespace

void Ex_DefaultTransitionFrame(const Ex_Element& element, const Ex_ComposeRecord& record) {
    switch (element.TransitionStyle()) {
        case TransitionKind::None: return;
        case TransitionKind::Fade: return DrawFadeFrame(record, element.Alpha());
        case TransitionKind::SlideDown: return DrawSlideFrame(record, {0, 1});
        case TransitionKind::SlideUp: return DrawSlideFrame(record, {0, -1});
        case TransitionKind::SlideRight: return DrawSlideFrame(record, {1, 0});
        case TransitionKind::SlideLeft: return DrawSlideFrame(record, {-1, 0});
    }
}

void Ex_Element::Transition(const TransitionOptions& options) {
    transitionStyle = options.style;
    transitionFrames = options.frames;
    transitionInterval = options.interval;
}

// Cuts a running transition short, so that the next one starts from what is on the screen.
void Ex_Element::CutShortAndKeepOldLook(const RectF& area) {
    snapshot.reset();
    if (host->Busy() || !HasTransitions()) return;

    KillTimer(hostWnd, TransitionTimerId());
    transitionFrame = transitionFrames;
    const auto alive = Watch();
    Ex_RepaintArea(*host, rect);
    if (alive) snapshot = Ex_CloneBitmapArea(bitmap.get(), area);
}

void Ex_Element::StartTransition() {
    transitionFrame = 0;
    const auto alive = Watch();
    Ex_Dispatch(this, {EXM_TRANSITIONSTART});
    if (alive) Ex_StartTimer(hostWnd, TransitionTimerId(), transitionInterval, TransitionTimerProc);
}

void CALLBACK Ex_Element::TransitionTimerProc(HWND window, UINT, UINT_PTR timerId, DWORD) {
    const Ex_Window* owner = Ex_WindowFromHwnd(window);
    Ex_Element* element = owner ? owner->FindElement(timerId - 1) : nullptr;
    if (element) element->AdvanceTransition();
}

void Ex_Element::AdvanceTransition() {
    ++transitionFrame;
    const auto alive = Watch();
    Ex_RepaintArea(*host, rect);
    if (!alive || InTransition()) return;

    KillTimer(hostWnd, TransitionTimerId());
    DropTransition();
    Ex_Dispatch(this, {EXM_TRANSITIONEND});
}

// Whatever the class does, the next painting is no transition unless it arms one. Should the
// timer still be on, its next tick ends the transition.
void Ex_Element::DropTransition() {
    snapshot.reset();
    transitionFrame = transitionFrames = 0;
}
