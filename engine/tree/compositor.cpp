#include "engine/tree/compositor.h"

#include "engine/drawing/clip.h"
#include "engine/window/window.h"

// One pass over an area of a window. Elements are sent messages on the way, which may change or end
// the tree and the window; the pass therefore holds on to its buffer and only watches the rest.
class Compositor {
public:
    enum class Transitions { Drawn, Ignored };

    Compositor(Ex_Window& host, const RectF& composed, Transitions transitions)
        : buffer(host.SharedBackBuffer()),
          graphics(buffer->Graphics()),
          outerState(graphics.Save()),
          area(composed),
          drawsTransitions(transitions == Transitions::Drawn) {
        Ex_ResetClip(graphics);
        if (const Gdiplus::Region* clip = host.ElementClip()) Ex_SetClipRegion(graphics, *clip);
        Ex_SetClipRect(graphics, area, Gdiplus::CombineModeIntersect);
        CopyArea(*buffer, host.BackgroundCopy(), Trunc(area));
    }
    ~Compositor() { graphics.Restore(outerState); }
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    void Ex_ComposeElements(Ex_Element* first) {
        for (const auto& element : SiblingsFrom(first)) {
            if (!element || !IsSeen(*element)) continue;

            const RectF clip = Ex_VisibleClipBounds(graphics);
            Draw(*element, clip);
            if (!element || !element->FirstChild()) continue;

            // The clip itself comes back, not its bounds, so that the siblings that follow are
            // still cut at the rounded corners of the frame.
            Gdiplus::Region beforeChildren;
            graphics.GetClip(&beforeChildren);
            Ex_SetClipRect(graphics, element->Rect(), Gdiplus::CombineModeIntersect);
            Ex_ComposeElements(element->FirstChild());
            Ex_SetClipRegion(graphics, beforeChildren);
        }
    }

private:
    bool IsSeen(const Ex_Element& element) const {
        const RectF rect = element.Rect();
        return element.Visible() && rect.width > 0 && rect.height > 0 &&
               Ex_RectsOverlap(area, rect);
    }

    void Draw(Ex_Element& element, const RectF& clip) {
        if (element.Disabled()) return DrawDisabled(element);
        if (drawsTransitions && element.InTransition()) return DrawTransition(element, clip);
        Ex_DrawImageAlpha(graphics, element.Bitmap(), element.Rect(), element.Alpha());
    }

    void DrawDisabled(Ex_Element& element) {
        const auto alive = element.Watch();
        const bool ownLook = element.Dispatch({EXM_OWNDISABLEDLOOK, 0, 1}) != kUnhandled;
        if (!alive) return;
        Ex_DrawImageAlpha(graphics, element.Bitmap(), element.Rect(),
                          ownLook ? element.Alpha() : element.Alpha() / 2);
    }

    void DrawTransition(Ex_Element& element, const RectF& clip) {
        const auto alive = element.Watch();
        const Ex_ComposeRecord offered = RecordFor(element, clip);
        const LRESULT answer =
            element.Dispatch({EXM_DRAWTRANSITION, 0, reinterpret_cast<LPARAM>(&offered)});
        if (!alive || answer >= 1 || !element.InTransition()) return;
        // A new record, since the element may have replaced its bitmaps while it answered.
        Ex_DefaultTransitionFrame(element, RecordFor(element, clip));
    }

    Ex_ComposeRecord RecordFor(const Ex_Element& element, const RectF& clip) const {
        return {.targetDc = *buffer,
                .targetGraphics = graphics,
                .scratchDc = Ex_ScratchBuffer(),
                .scratchGraphics = Ex_ScratchGraphics(),
                .bitmap = element.Bitmap(),
                .snapshot = element.Snapshot(),
                .rect = element.Rect(),
                .clip = clip,
                .frame = element.TransitionFrame(),
                .frames = element.Transition()};
    }

    BackBufferPtr buffer;
    Gdiplus::Graphics& graphics;
    Gdiplus::GraphicsState outerState;  // a pass may run inside another
    RectF area;
    bool drawsTransitions;
};

namespace {

void AnnounceBackground(Ex_Element* first) {
    for (const auto& element : SiblingsFrom(first)) {
        if (!element || !element->Visible()) continue;
        Ex_Dispatch(element.Get(), {EXM_BKGNDCHANGED});
        if (element) AnnounceBackground(element->FirstChild());
    }
}

}  // namespace

void Ex_RepaintArea(Ex_Window& host, const RectF& area, bool present) {
    const auto alive = host.Watch();
    if (!alive || area.width <= 0 || area.height <= 0) return;
    if (host.Busy()) return host.QueueRepaint(area, RepaintMode::Append);

    Compositor(host, area, Compositor::Transitions::Drawn).Ex_ComposeElements(host.FirstElement());
    if (alive && present) Ex_PresentRect(host, area);
}

void Ex_PresentRect(Ex_Window& host, const RectF& area) {
    if (!host.Watch()) return;
    // Composing it again costs little beside a busy window's work.
    if (host.Busy()) return host.QueueRepaint(area, RepaintMode::Append);

    if (host.IsLayered()) {
        Ex_UpdateLayered(host.Hwnd(), host.Ex_WindowBackBuffer());
    } else {
        CopyArea(host.Ex_WindowScreenDC(), host.Ex_WindowBackBuffer(), Trunc(area));
    }
}

void Ex_ComposeAll(Ex_Window& host, bool sendNotice) {
    const auto alive = host.Watch();
    if (sendNotice) AnnounceBackground(host.FirstElement());
    if (!alive) return;

    Compositor(host, AtOrigin(host.Extent()), Compositor::Transitions::Ignored)
        .Ex_ComposeElements(host.FirstElement());
}
