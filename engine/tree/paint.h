// An element draws into a bitmap of its own, which the compositor lays into the window:
//
//     const auto paint = Ex_BeginPaint(*this);
//     if (!paint) return;
//     Ex_FillRectSolid(paint->graphics, paint->area, backColor);
//     Ex_EndPaint(*this, *paint);
#pragma once

#include <optional>

#include "base/win32.h"
#include "engine/drawing/geometry.h"

class Ex_Element;
class Ex_Window;

struct Ex_PaintContext {
    HWND hwnd;
    Ex_Window& host;
    Gdiplus::Graphics& graphics;  // draws on the element's bitmap
    RectF area;                   // relative to the element's top left corner
    bool present;                 // whether Ex_EndPaint shows the result
};

// Draws the dashed rectangle when it was the Tab key that gave this element the focus.
void DrawFocusCue(const Ex_Element& element, const Ex_PaintContext& paint, const RectF& rect);
