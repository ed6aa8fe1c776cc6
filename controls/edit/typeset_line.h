#pragma once

#include <string>
#include <vector>

#include "base/win32.h"
#include "engine/drawing/geometry.h"
#include "engine/drawing/text.h"

// A line of text as GDI+ sets it into a rectangle, in several rows if it wraps. Drawing, the caret
// and the mouse all go by this, so they agree on where each character is.
struct TypesetLine {
    Gdiplus::Graphics& graphics;
    std::wstring text;
    const Gdiplus::Font* font;
    Gdiplus::StringFormat* format;
    RectF layout;

    void Draw(const Gdiplus::Brush& brush) const;
    // What the range covers, from the top down.
    std::vector<RectF> Rows(TextRange range) const;
    // Without any size for a character that GDI+ gives no place, such as the blank at which a row
    // breaks, and for one that does not exist. Characters count from 0.
    RectF MeasuredBox(int index) const;
    // The same, but a character without a place stands, with no width, after the one before it.
    RectF CharBox(int index) const;
};

// The number of characters before the point, which counts as lying in the nearest row. A point in
// the right half of a character is after it.
int Ex_CharAtPoint(const TypesetLine& line, PointF point);

// Moves a layout rectangle by the scroll offsets, and keeps its right and bottom edges.
inline RectF Ex_ScrollRect(const RectF& rect, int offsetX, int offsetY) {
    return Ex_AdjustRect(rect, offsetX, offsetY, -offsetX, -offsetY);
}
