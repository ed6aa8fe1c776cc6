// An element's life, its place and its properties.
#include "engine/tree/element.h"

#include <algorithm>
#include <utility>

#include "engine/window/native_window.h"
#include "engine/window/window.h"

Ex_Element::~Ex_Element() {
    Destroy();
}

Ex_Element* Ex_Element::CreateElement(ElementParent where, const RectF& bounds,
                                      const ElementOptions& options) {
    if (host) return this;
    host = where.element ? where.element->Host() : Ex_WindowFromHwnd(where.window);
    if (!host) return nullptr;

    lifetime.Begin();
    host->AdoptElement(*this, {});
    hostWnd = host->Hwnd();
    kind = options.kind;
    rect = bounds;
    visible = options.visible;
    disabled = false;
    focusable = options.focusable;
    redrawEnabled = true;
    alpha = kOpaque;
    cursor = options.cursor ? LoadCursorW(nullptr, options.cursor) : nullptr;
    tooltip.clear();
    transitionInterval = options.transitionInterval;
    transitionFrames = options.transitionFrames;
    transitionStyle = options.transitionStyle;

    parent = where.element;
    Link(ZOrder::Top);
    if (parent) Invalidate();
    CreateSurface();

    const auto alive = Watch();
    for (const UINT message : {WM_CREATE, WM_PAINT}) {
        SendMsg(message, reinterpret_cast<WPARAM>(bitmap.get()),
                reinterpret_cast<LPARAM>(graphics.get()));
        if (!alive) return nullptr;
    }
    return this;
}

// An element without area gets a pixel all the same, so that it can still measure text.
void Ex_Element::CreateSurface() {
    const Size size = kind == EXK_PIXEL ? Size{} : Trunc(rect).Extent();
    graphics.reset();
    bitmap = NewBitmap({std::max(size.width, 1), std::max(size.height, 1)});
    graphics = std::make_unique<Gdiplus::Graphics>(bitmap.get());
    UseSmoothDrawing(*graphics);
}

void Ex_Element::Destroy() {
    const auto alive = Watch();
    // Should the steps below lead here again, that call only finishes the job.
    if (alive && !std::exchange(destroying, true)) {
        visible = false;
        Invalidate();
        Ex_DestroyChildren();
        if (alive) ElementProc({WM_DESTROY});
    }
    // No child may outlive its parent: not one that is half destroyed, nor one created just now.
    if (alive) Ex_DestroyChildren();
    if (alive) Forget();
}

void Ex_Element::Forget() {
    lifetime.End();
    StopTimer();
    KillTimer(hostWnd, TransitionTimerId());
    Unlink();
    host->ForgetElement(*this, {});

    host = nullptr;
    hostWnd = nullptr;
    kind = EXK_NONE;
    parent = firstChild = lastChild = nullptr;
    rect = oldRect = {};
    destroying = visible = disabled = focusable = redrawEnabled = false;
    alpha = 0;
    cursor = nullptr;
    tooltip.clear();
    tag.clear();
    handlers.clear();
    graphics.reset();
    bitmap.reset();
    snapshot.reset();
    transitionInterval = transitionFrames = transitionFrame = 0;
    transitionStyle = TransitionKind::Fade;
}

void Ex_Element::Move(const Placement& placement, bool redraw) {
    MoveTo({placement.x.value_or(Left()), placement.y.value_or(Top()),
            placement.width.value_or(Width()), placement.height.value_or(Height())},
           redraw);
}

void Ex_Element::MoveTo(const RectI& bounds, bool redraw) {
    const auto alive = Watch();
    if (!alive || rect == RectF(bounds)) return;

    const RectF left = std::exchange(rect, bounds);
    Ex_ShiftDescendants(Trunc(rect.x - left.x), Trunc(rect.y - left.y));

    if (kind != EXK_PIXEL && (rect.width != left.width || rect.height != left.height)) {
        CreateSurface();
        for (const UINT message : {EXM_RESIZED, UINT{WM_PAINT}}) {
            SendMsg(message, static_cast<WPARAM>(bounds.width), bounds.height);
            if (!alive) return;
        }
    }
    // Only now, since the element may have moved on meanwhile, which repainted only the place
    // that it left then.
    oldRect = left;
    SendMessageW(hostWnd, EXM_MOVED, Id(), redraw && visible);
}

void Ex_Element::Visible(bool value) {
    const auto alive = Watch();
    if (!alive || visible == value) return;

    visible = value;
    SendMsg(visible ? EXM_SHOWN : EXM_HIDDEN);
    if (alive) Invalidate();
}

void Ex_Element::Disabled(bool value) {
    const auto alive = Watch();
    if (!alive || disabled == value) return;

    disabled = value;
    const bool hadFocus = HasFocus();
    if (!alive) return;
    if (hadFocus) {
        // Where a child had the focus on the element's behalf, it must learn of the loss too.
        Ex_Element* holder = host->Focus();
        host->Focus(nullptr);
        if (holder && holder != this) holder->PostMsg(EXM_KILLFOCUS);
        PostMsg(EXM_KILLFOCUS);
    }
    PostMsg(EXM_MOUSELEAVE);
    SendMsg(EXM_DISABLEDCHANGED, 0, value);
    if (alive) Invalidate();
}

bool Ex_Element::HasFocus() {
    const auto alive = Watch();
    const LRESULT answer = SendMsg(EXM_QUERYFOCUS);
    if (!alive) return false;
    return answer == kUnhandled ? host->Focus() == this : answer == 1;
}

void Ex_Element::Alpha(int value, bool redraw) {
    const auto alive = Watch();
    alpha = std::clamp(value, 0, kOpaque);
    SendMsg(EXM_ALPHACHANGED, 0, alpha);
    if (alive && redraw) Invalidate();
}

void Ex_Element::Tooltip(std::string text, bool apply) {
    tooltip = std::move(text);
    if (apply) ApplyTooltip(tooltip);
}

void Ex_Element::ApplyTooltip(std::string_view text) {
    if (host) host->SetElementTooltip(this, text);
}

void Ex_Element::Invalidate() {
    if (host) host->Ex_PostInvalidate(rect, RepaintMode::Now);
}

void Ex_Element::StartTimer(int milliseconds) {
    if (host) Ex_StartTimer(hostWnd, Id(), milliseconds);
}

void Ex_Element::StopTimer() {
    if (host) KillTimer(hostWnd, Id());
}
