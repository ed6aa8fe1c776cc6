#include "engine/tree/paint.h"

#include "engine/drawing/clip.h"
#include "engine/drawing/image.h"
#include "engine/drawing/shapes.h"
#include "engine/tree/element.h"
#include "engine/window/window.h"

namespace {

bool Covers(const RectF& area, Size size) {
    return area.x <= 0 && area.y <= 0 && area.Right() >= ToFloat(size.width) &&
           area.Bottom() >= ToFloat(size.height);
}

Ex_PaintContext Ex_FillPaintContext(const Ex_Element& element, Gdiplus::Graphics& graphics,
                                    const RectF& area, bool present) {
    return {element.Hwnd(), *element.Host(), graphics, area, present};
}

}  // namespace

std::optional<Ex_PaintContext> Ex_Element::Ex_BeginPaint(Ex_Element& element,
                                                         std::optional<RectF> area, bool present) {
    const auto alive = element.Watch();
    if (!alive) return {};
    // An element without pixels, such as one created before it is laid out, shows nothing. The
    // transition that was armed for this painting goes with it, as for a hidden element.
    if (element.Width() <= 0 || element.Height() <= 0) {
        if (present) element.DropTransition();
        return {};
    }

    const RectF painted = area.value_or(element.LocalRect());
    if (present) {
        element.CutShortAndKeepOldLook(painted);
        if (!alive) return {};
        if (Covers(painted, ImageSize(element.bitmap.get()))) {
            Ex_ClearBitmap(element.bitmap.get());
        } else {
            ClipAndClear(*element.graphics, painted);
        }
        Ex_ResetClip(*element.graphics);
    }

    const Ex_PaintContext paint = Ex_FillPaintContext(element, *element.graphics, painted, present);
    element.OnBeginPaint(paint);
    return paint;
}

void Ex_Element::Ex_EndPaint(Ex_Element& element, const Ex_PaintContext& paint) {
    element.OnEndPaint(paint);
    if (!paint.present) return;

    if (!element.redrawEnabled || !element.visible) {
        // Nothing is shown, so no transition starts, and none is kept for a later paint.
        element.DropTransition();
    } else if (element.HasTransitions()) {
        element.StartTransition();
    } else {
        paint.host.SendInvalidate(Ex_AdjustRect(paint.area, element.Left(), element.Top()),
                                  RepaintMode::Append);
    }
}

void DrawFocusCue(const Ex_Element& element, const Ex_PaintContext& paint, const RectF& rect) {
    if (paint.host.Ex_FocusCueElement() == &element) {
        Ex_DrawBorder(paint.graphics, rect, BorderStyle::Dashed);
    }
}
