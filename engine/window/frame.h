// The frame of a window, from the outside in: a margin of five pixels that holds the shadow of a
// layered window and is cut off a plain one, a dark line, a light line, and the elements.
#pragma once

#include "base/handles.h"
#include "base/win32.h"
#include "engine/drawing/geometry.h"
#include "engine/window/window_options.h"

constexpr int kShadowMargin = 5;

// An outline within the window; a square frame has no corners.
struct FrameShape {
    int inset;
    int corner;
};

constexpr FrameShape kWindowShape{6, 5};
constexpr FrameShape kBackgroundShape{6, 4};
constexpr FrameShape kElementShape{7, 3};

UniqueRegion Ex_FrameRegion(Size size, FrameShape shape, FrameKind frame);
void Ex_SetFrameWindowRegion(HWND window, Size size, FrameKind frame);

void DrawFrameLines(Gdiplus::Graphics& graphics, Size size, FrameKind frame);
void Ex_DrawOuterShadow(Gdiplus::Graphics& graphics, const RectI& rect, FrameKind frame,
                        COLORREF color);

struct EdgeGlowOptions {
    int size = 100;
    bool top = true;
    bool left = true;
    bool bottom = true;
    bool right = true;
    int inset = 6;  // shifts the bottom and right bands
};

// Fades the edges of the rectangle into the colour.
void Ex_DrawEdgeGlow(Gdiplus::Graphics& graphics, const RectI& rect, COLORREF color,
                     const EdgeGlowOptions& options = {});

// The area that is blurred behind a window at rest.
constexpr RECT BlurArea(Size size) {
    return {kWindowShape.inset, kWindowShape.inset, size.width - kShadowMargin,
            size.height - kShadowMargin};
}

// Blurs what lies behind that area of a layered window, on the systems that can. False when the
// desktop is not composed.
bool Ex_EnableBlurBehind(HWND window, const RECT& area, FrameKind frame);

// Whether this is Windows 6.x: the desktop does not blur before it or after it.
bool SystemCanBlur();
