// Fills and outlines of rectangles end one pixel inside the right and bottom edges, so that an
// outline stays within the rectangle that it was given.
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "base/win32.h"
#include "engine/drawing/color.h"
#include "engine/drawing/geometry.h"

enum class BorderStyle { None, Sunken, Raised, Grey, Dashed };

// One of the border styles, or the colour of a solid line. The colours 0 to 4 are the styles.
class Border {
public:
    constexpr Border(BorderStyle style = BorderStyle::None)
        : color{static_cast<std::uint32_t>(style)} {}
    constexpr Border(Argb solid) : color(solid) {}

    // Empty for a solid line.
    constexpr std::optional<BorderStyle> Style() const {
        if (color.value > static_cast<std::uint32_t>(BorderStyle::Dashed)) return {};
        return static_cast<BorderStyle>(color.value);
    }
    constexpr Argb Color() const { return color; }
    bool operator==(const Border&) const = default;

private:
    Argb color;
};

enum class Gradient { None = -1, Horizontal, Vertical, ForwardDiagonal, BackwardDiagonal };

inline Gdiplus::SolidBrush Ex_SolidBrush(Argb color) {
    return {color};
}

inline Gdiplus::Pen Ex_CreatePen(Argb color, float width = 1) {
    return {color, width};
}

// `arc` is the side of the square that each corner's quarter circle is drawn in.
std::unique_ptr<Gdiplus::GraphicsPath> Ex_RoundRectPath(
    const RectF& rect, int arc, Gdiplus::FillMode fillMode = Gdiplus::FillModeAlternate);

void Ex_FillPath(Gdiplus::Graphics& graphics, const Gdiplus::GraphicsPath& path, Argb color);
void Ex_FillRectSolid(Gdiplus::Graphics& graphics, const RectF& rect, Argb color);
void Ex_FillRoundRect(Gdiplus::Graphics& graphics, const RectF& rect, int arc, Argb color);
void Ex_FillPolygon(Gdiplus::Graphics& graphics, std::span<const PointF> points, Argb color);
void Ex_FillGradient(Gdiplus::Graphics& graphics, const RectF& rect, Argb from, Argb to,
                     Gradient direction = Gradient::Vertical);

void Ex_DrawLine(Gdiplus::Graphics& graphics, Argb color, PointF from, PointF to, float width = 1);
void Ex_DrawPath(Gdiplus::Graphics& graphics, const Gdiplus::GraphicsPath& path, Argb color);
void Ex_DrawRoundRect(Gdiplus::Graphics& graphics, const RectF& rect, int arc, Argb color,
                      Gdiplus::DashStyle dashes = Gdiplus::DashStyleSolid, float width = 1);
void Ex_DrawPolygon(Gdiplus::Graphics& graphics, std::span<const PointF> points, Argb color,
                    float width = 1);

// `color` replaces the usual colour of the grey and the dashed style.
void Ex_DrawBorder(Gdiplus::Graphics& graphics, const RectF& rect, Border border,
                   std::optional<Argb> color = {}, float width = 1);
