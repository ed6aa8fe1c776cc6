// What elements ask about the window that they lie on.
#include <array>

#include "engine/window/window.h"

namespace {

// By the majority of nine samples.
bool IsImageDark(Gdiplus::Bitmap* image, const RectF& area) {
    constexpr std::array kFractions{0.2f, 0.5f, 0.8f};
    int dark = 0;
    for (const float across : kFractions) {
        for (const float down : kFractions) {
            const Point sample{Trunc(area.x + across * area.width),
                               Trunc(area.y + down * area.height)};
            if (Ex_IsColorDark(Ex_GetPixel(image, sample))) ++dark;
        }
    }
    return dark > 4;
}

}  // namespace

bool Ex_IsBackgroundDark(HWND window, const RectF& area) {
    const Ex_Window* host = Ex_WindowFromHwnd(window);
    if (!host) return false;
    if (host->BkImage()) return IsImageDark(host->BkImage(), area);
    return Ex_IsColorDark(Ex_ColorToArgb(host->BkColor()));
}

Argb ContrastingColor(const Ex_Element& element, Argb color) {
    const int alpha = Ex_SplitArgb(color).alpha;
    return Ex_IsBackgroundDark(element.Hwnd(), element.Rect()) ? White(alpha) : Black(alpha);
}

bool IsRoundedByDefault(ElementParent parent) {
    const Ex_Window* host = Ex_WindowFromHwnd(parent.window);
    return host && host->FrameStyle() != FrameKind::Square;
}
