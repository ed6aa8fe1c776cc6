#include "engine/window/frame.h"

#include <array>

#include "base/system_function.h"
#include "engine/drawing/shapes.h"
#include "engine/startup.h"

namespace {

struct FrameLine {
    int inset;
    int arc;
    Argb color;
};

constexpr std::array kFrameLines{FrameLine{6, 7, Ex_ColorToArgb(RGB(96, 96, 96), 204)},
                                 FrameLine{7, 6, White(102)}};

struct ShadowRing {
    int roundedArc;
    int squareArc;
    int alpha;
};

constexpr std::array<ShadowRing, 4> kShadowRings{
    {{10, 1, 45}, {12, 4, 25}, {15, 7, 10}, {18, 11, 5}}};

constexpr int kBlurCorner = 6;

// The pixels at the edge of the rectangle, as a pen of one pixel would draw its outline. GDI+ may
// draw a pen through a buffer as large as the whole outline, so the four sides are filled apart,
// each as the strip that the pen covers, without a pixel in two of them.
void DrawSquareLine(Gdiplus::Graphics& graphics, const RectI& rect, Argb color) {
    const float left = ToFloat(rect.x) - 0.5f;
    const float top = ToFloat(rect.y) - 0.5f;
    const float width = ToFloat(rect.width);
    const float height = ToFloat(rect.height);
    const auto brush = Ex_SolidBrush(color);
    for (const Gdiplus::RectF side :
         {Gdiplus::RectF(left, top, width, 1), Gdiplus::RectF(left, top + height - 1, width, 1),
          Gdiplus::RectF(left, top + 1, 1, height - 2),
          Gdiplus::RectF(left + width - 1, top + 1, 1, height - 2)}) {
        graphics.FillRectangle(&brush, side);
    }
}

}  // namespace

UniqueRegion Ex_FrameRegion(Size size, FrameShape shape, FrameKind frame) {
    const int corner = frame == FrameKind::Square ? 0 : shape.corner;
    return UniqueRegion(CreateRoundRectRgn(shape.inset, shape.inset, size.width - shape.inset + 1,
                                           size.height - shape.inset + 1, corner, corner));
}

void Ex_SetFrameWindowRegion(HWND window, Size size, FrameKind frame) {
    FrameShape shape = kWindowShape;
    if (IsZoomed(window)) --shape.inset;
    UniqueRegion region = Ex_FrameRegion(size, shape, frame);

    // Setting a region repaints the window at once, which would cut a fade-in short.
    const UniqueRegion current(CreateRectRgn(0, 0, 0, 0));
    if (GetWindowRgn(window, current.get()) != ERROR && EqualRgn(current.get(), region.get()))
        return;

    // From here on the region is the system's.
    if (SetWindowRgn(window, region.get(), TRUE)) static_cast<void>(region.release());
}

void DrawFrameLines(Gdiplus::Graphics& graphics, Size size, FrameKind frame) {
    for (const FrameLine& line : kFrameLines) {
        const RectI rect = Inset(AtOrigin(size), line.inset);
        if (frame == FrameKind::Square) {
            DrawSquareLine(graphics, rect, line.color);
        } else {
            Ex_DrawRoundRect(graphics, rect, line.arc, line.color);
        }
    }
}

void Ex_DrawOuterShadow(Gdiplus::Graphics& graphics, const RectI& rect, FrameKind frame,
                        COLORREF color) {
    RectI outline = rect;
    for (const ShadowRing& ring : kShadowRings) {
        const int arc = frame == FrameKind::Square ? ring.squareArc : ring.roundedArc;
        Ex_DrawRoundRect(graphics, outline, arc, Ex_ColorToArgb(color, ring.alpha));
        outline = Inset(outline, -1);
    }
}

void Ex_DrawEdgeGlow(Gdiplus::Graphics& graphics, const RectI& rect, COLORREF color,
                     const EdgeGlowOptions& options) {
    const Argb solid = Ex_ColorToArgb(color);
    const Argb clear = Ex_ColorToArgb(color, 0);
    const int across = rect.width > options.size ? options.size : rect.width / 2;
    const int down = rect.height > options.size ? options.size : rect.height / 2;
    const RectI shifted = Ex_AdjustRect(rect, options.inset, options.inset);

    const RectI top{rect.x, rect.y, rect.width, down};
    const RectI left{rect.x, rect.y, across, rect.height};
    const RectI bottom{shifted.x, shifted.Bottom() - down, rect.width, down + 1};
    const RectI right{shifted.Right() - across, shifted.y, across + 1, rect.height};
    if (options.top) Ex_FillGradient(graphics, top, solid, clear, Gradient::Vertical);
    if (options.left) Ex_FillGradient(graphics, left, solid, clear, Gradient::Horizontal);
    if (options.bottom) Ex_FillGradient(graphics, bottom, clear, solid, Gradient::Vertical);
    if (options.right) Ex_FillGradient(graphics, right, clear, solid, Gradient::Horizontal);
}

bool SystemCanBlur() {
    return Ex_OsMajorVersion == 6;
}

bool Ex_EnableBlurBehind(HWND window, const RECT& area, FrameKind frame) {
    if (!SystemCanBlur() || frame == FrameKind::SkinOnly) return false;

    // Loaded only now, since most runs never get here.
    static const auto isCompositionEnabled =
        SystemFunction<decltype(DwmIsCompositionEnabled)>(L"dwmapi.dll", "DwmIsCompositionEnabled");
    static const auto enableBlurBehindWindow = SystemFunction<decltype(DwmEnableBlurBehindWindow)>(
        L"dwmapi.dll", "DwmEnableBlurBehindWindow");

    BOOL composed = FALSE;
    if (FAILED(isCompositionEnabled(&composed)) || !composed) return false;

    const UniqueRegion region(
        CreateRoundRectRgn(area.left, area.top, area.right, area.bottom, kBlurCorner, kBlurCorner));
    const DWM_BLURBEHIND blur{DWM_BB_ENABLE | DWM_BB_BLURREGION, TRUE, region.get()};
    enableBlurBehindWindow(window, &blur);
    return true;
}
