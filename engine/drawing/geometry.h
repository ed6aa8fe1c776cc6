#pragma once

#include <algorithm>
#include <cmath>

#include "base/win32.h"

// Two coordinates that differ by no more than this are equal.
constexpr float kTolerance = 1e-7f;

// Coordinates become pixels by truncating toward zero, except where something is said to round.
constexpr int Trunc(float value) {
    return static_cast<int>(value);
}

inline int Round(float value) {
    return static_cast<int>(std::lround(value));
}

constexpr float ToFloat(int value) {
    return static_cast<float>(value);
}

struct PointF {
    float x = 0;
    float y = 0;

    bool operator==(const PointF&) const = default;
};

struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

struct RectF {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }
    operator Gdiplus::RectF() const { return {x, y, width, height}; }
    bool operator==(const RectF&) const = default;
};

constexpr RectF Ex_MakeRectF(int x, int y, int width, int height) {
    return {ToFloat(x), ToFloat(y), ToFloat(width), ToFloat(height)};
}

// A rectangle of whole pixels. It serves wherever a RectF is asked for.
struct RectI {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr int Right() const { return x + width; }
    constexpr int Bottom() const { return y + height; }
    constexpr Size Extent() const { return {width, height}; }
    constexpr operator RectF() const { return Ex_MakeRectF(x, y, width, height); }
    bool operator==(const RectI&) const = default;
};

constexpr RectI Trunc(const RectF& rect) {
    return {Trunc(rect.x), Trunc(rect.y), Trunc(rect.width), Trunc(rect.height)};
}

constexpr bool OnWholePixels(const RectF& rect) {
    return RectF(Trunc(rect)) == rect;
}

constexpr RectI AtOrigin(Size size) {
    return {0, 0, size.width, size.height};
}

constexpr RectF FromGdiplus(const Gdiplus::RectF& rect) {
    return {rect.X, rect.Y, rect.Width, rect.Height};
}

constexpr RECT Ex_XywhToRect(const RectF& rect) {
    return {Trunc(rect.x), Trunc(rect.y), Trunc(rect.Right()), Trunc(rect.Bottom())};
}

constexpr RectI Ex_RectToXywh(const RECT& rect) {
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

[[nodiscard]] constexpr RectI Ex_AdjustRect(const RectI& rect, int dx, int dy, int dw = 0,
                                            int dh = 0) {
    return {rect.x + dx, rect.y + dy, rect.width + dw, rect.height + dh};
}

[[nodiscard]] constexpr RectF Ex_AdjustRect(const RectF& rect, int dx, int dy, int dw = 0,
                                            int dh = 0) {
    const RectF by = Ex_MakeRectF(dx, dy, dw, dh);
    return {rect.x + by.x, rect.y + by.y, rect.width + by.width, rect.height + by.height};
}

// Moves every side inwards, or outwards for a negative margin.
template <class AnyRect>
[[nodiscard]] constexpr AnyRect Inset(const AnyRect& rect, int margin) {
    return Ex_AdjustRect(rect, margin, margin, -2 * margin, -2 * margin);
}

// The left and top edges belong to the rectangle, the right and bottom edges do not.
constexpr bool Ex_PointInRect(const RectF& rect, Point point) {
    const float x = ToFloat(point.x);
    const float y = ToFloat(point.y);
    return x >= rect.x - kTolerance && x < rect.Right() - kTolerance && y >= rect.y - kTolerance &&
           y < rect.Bottom() - kTolerance;
}

// Rectangles that only touch do not overlap.
constexpr bool Ex_RectsOverlap(const RectF& a, const RectF& b) {
    return a.x < b.Right() - kTolerance && a.Right() > b.x + kTolerance &&
           a.y < b.Bottom() - kTolerance && a.Bottom() > b.y + kTolerance;
}

// The smallest rectangle that holds both.
constexpr RectF Bounding(const RectF& a, const RectF& b) {
    const float x = std::min(a.x, b.x);
    const float y = std::min(a.y, b.y);
    return {x, y, std::max(a.Right(), b.Right()) - x, std::max(a.Bottom(), b.Bottom()) - y};
}

// The whole pixels that the rectangle touches.
inline RectI CoveringPixels(const RectF& rect) {
    const float left = std::floor(rect.x);
    const float top = std::floor(rect.y);
    return {Trunc(left), Trunc(top), Trunc(std::ceil(rect.Right()) - left),
            Trunc(std::ceil(rect.Bottom()) - top)};
}

// What both have in common; without width or height when that is nothing.
constexpr RectI Intersection(const RectI& a, const RectI& b) {
    const int x = std::max(a.x, b.x);
    const int y = std::max(a.y, b.y);
    return {x, y, std::max(std::min(a.Right(), b.Right()) - x, 0),
            std::max(std::min(a.Bottom(), b.Bottom()) - y, 0)};
}
