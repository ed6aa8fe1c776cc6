#include "engine/tree/compositor.h"

#include <memory>
#include <optional>
#include <utility>

#include "engine/drawing/clip.h"
#include "engine/drawing/image.h"
#include "engine/window/window.h"

// One pass over an area of a window. Elements are sent messages on the way, which may change or end
// the tree and the window; the pass therefore holds on to its buffer and its clip, and only watches
// the rest.
//
// GDI+ works a clip out anew for everything drawn under it, at a cost far above that of drawing a
// small bitmap. Where the area and the elements lie on whole pixels, the pass therefore keeps the
// clip itself: a rectangle, and the frame's shape where that cuts the area. An element drawn as it
// is needs neither: it is drawn in the pieces of its part that the shape lets through. The rest get
// both from GDI+.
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
        if (auto clip = host.ElementClip(); clip && !clip->Holds(area)) shape = std::move(clip);
        if (OnWholePixels(area)) {
            pixelClip = Intersection(Trunc(area), AtOrigin(buffer->Extent()));
        } else {
            if (shape) Ex_SetClipRegion(graphics, shape->Region());
            Ex_SetClipRect(graphics, area, Gdiplus::CombineModeIntersect);
        }
        CopyArea(*buffer, host.BackgroundCopy(), Trunc(area));
    }
    ~Compositor() { graphics.Restore(outerState); }
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    void Ex_ComposeElements(Ex_Element* first) {
        for (const auto& element : SiblingsFrom(first)) {
            if (!element || !IsSeen(*element)) continue;

            Draw(*element);
            if (!element || !element->FirstChild()) continue;

            if (pixelClip) {
                ComposeChildrenWithin(*element);
                continue;
            }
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
    // Gives GDI+ the clip that the pass has kept to itself, for as long as it lives.
    class ClipForGdiplus {
    public:
        explicit ClipForGdiplus(Compositor& pass) : graphics(pass.graphics) {
            const std::optional<RectI>& rect = pass.pixelClip;
            set = rect.has_value();
            if (set && pass.shape) {
                Ex_SetClipRegion(graphics, pass.shape->Region());
                Ex_SetClipRect(graphics, *rect, Gdiplus::CombineModeIntersect);
            } else if (set) {
                Ex_SetClipRect(graphics, *rect);
            }
            bounds = set && !pass.shape ? RectF(*rect) : Ex_VisibleClipBounds(graphics);
        }
        ~ClipForGdiplus() {
            if (set) Ex_ResetClip(graphics);
        }
        ClipForGdiplus(const ClipForGdiplus&) = delete;
        ClipForGdiplus& operator=(const ClipForGdiplus&) = delete;

        const RectF& Bounds() const { return bounds; }

    private:
        Gdiplus::Graphics& graphics;
        bool set = false;
        RectF bounds;
    };

    void ComposeChildrenWithin(const Ex_Element& parent) {
        const RectI outer = *pixelClip;
        if (OnWholePixels(parent.Rect())) {
            pixelClip = Intersection(outer, Trunc(parent.Rect()));
            Ex_ComposeElements(parent.FirstChild());
        } else {
            const ClipForGdiplus clip(*this);
            Ex_SetClipRect(graphics, parent.Rect(), Gdiplus::CombineModeIntersect);
            pixelClip.reset();
            Ex_ComposeElements(parent.FirstChild());
        }
        pixelClip = outer;
    }

    // A bitmap that can be laid down in parts is drawn, piece by piece, where the shape lets it
    // through. GDI+ clips the rest, and any bitmap whose pieces the system cannot tell.
    void DrawBitmap(Ex_Element& element, int alpha) {
        Gdiplus::Image* bitmap = element.Bitmap();
        const RectF& rect = element.Rect();
        if (pixelClip && Ex_IsDrawnAsIs(bitmap, rect)) {
            const RectI part = Intersection(Trunc(rect), *pixelClip);
            if (!shape) return Ex_DrawImageAlpha(graphics, bitmap, rect, alpha, RectF(part));
            if (const auto pieces = shape->PiecesWithin(part)) {
                for (const RectI& piece : *pieces) {
                    Ex_DrawImageAlpha(graphics, bitmap, rect, alpha, RectF(piece));
                }
                return;
            }
        }
        const ClipForGdiplus clip(*this);
        Ex_DrawImageAlpha(graphics, bitmap, rect, alpha, clip.Bounds());
    }

    bool IsSeen(const Ex_Element& element) const {
        const RectF rect = element.Rect();
        return element.Visible() && rect.width > 0 && rect.height > 0 &&
               Ex_RectsOverlap(area, rect);
    }

    void Draw(Ex_Element& element) {
        if (element.Disabled()) return DrawDisabled(element);
        if (drawsTransitions && element.InTransition()) return DrawTransition(element);
        DrawBitmap(element, element.Alpha());
    }

    void DrawDisabled(Ex_Element& element) {
        const auto alive = element.Watch();
        const bool ownLook = element.Dispatch({EXM_OWNDISABLEDLOOK, 0, 1}) != kUnhandled;
        if (!alive) return;
        DrawBitmap(element, ownLook ? element.Alpha() : element.Alpha() / 2);
    }

    void DrawTransition(Ex_Element& element) {
        const auto alive = element.Watch();
        const ClipForGdiplus clip(*this);
        const Ex_ComposeRecord offered = RecordFor(element, clip.Bounds());
        const LRESULT answer =
            element.Dispatch({EXM_DRAWTRANSITION, 0, reinterpret_cast<LPARAM>(&offered)});
        if (!alive || answer >= 1 || !element.InTransition()) return;
        // A new record, since the element may have replaced its bitmaps while it answered.
        Ex_DefaultTransitionFrame(element, RecordFor(element, clip.Bounds()));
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
    std::shared_ptr<const PixelClip> shape;  // the frame's, where it cuts the area
    std::optional<RectI> pixelClip;          // when set, the rectangle that GDI+ has not been given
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
