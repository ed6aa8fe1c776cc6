#include "engine/drawing/shapes.h"

#include <array>
#include <vector>

#include "base/one_based.h"

namespace {

constexpr Argb kGreyFrame = Ex_ColorToArgb(RGB(100, 100, 100));
constexpr Argb kDashedFrame = Black(120);
constexpr Argb kLitEdge = White(245);
constexpr Argb kSunkenShade = Black(160);
constexpr Argb kRaisedShade = Black(168);

RectF InsideEdges(const RectF& rect) {
    return Ex_AdjustRect(rect, 0, 0, -1, -1);
}

std::vector<Gdiplus::PointF> ToGdiplus(std::span<const PointF> points) {
    std::vector<Gdiplus::PointF> converted;
    converted.reserve(points.size());
    for (const PointF point : points) converted.emplace_back(point.x, point.y);
    return converted;
}

void DrawFrame(Gdiplus::Graphics& graphics, const RectF& frame, Argb color, float width,
               Gdiplus::DashStyle dashes = Gdiplus::DashStyleSolid) {
    auto pen = Ex_CreatePen(color, width);
    pen.SetDashStyle(dashes);
    graphics.DrawRectangle(&pen, frame);
}

void DrawSunken(Gdiplus::Graphics& graphics, const RectF& frame, float width) {
    const auto [left, top, right, bottom] =
        std::array{frame.x, frame.y, frame.Right(), frame.Bottom()};
    Ex_DrawLine(graphics, kSunkenShade, {left, top}, {right, top}, width);
    Ex_DrawLine(graphics, kSunkenShade, {left, top}, {left, bottom}, width);
    Ex_DrawLine(graphics, kLitEdge, {left, bottom}, {right, bottom}, width / 2);
    Ex_DrawLine(graphics, kLitEdge, {right, top}, {right, bottom}, width / 2);
}

void DrawRaised(Gdiplus::Graphics& graphics, const RectF& frame, float width) {
    const auto [left, top, right, bottom] =
        std::array{frame.x, frame.y, frame.Right(), frame.Bottom()};
    Ex_DrawLine(graphics, kLitEdge, {left, top}, {right - 1, top}, width / 2);
    Ex_DrawLine(graphics, kLitEdge, {left, top}, {left, bottom - 1}, width / 2);
    Ex_DrawLine(graphics, kRaisedShade, {left, bottom}, {right, bottom}, width);
    Ex_DrawLine(graphics, kRaisedShade, {right, top}, {right, bottom - 1}, width);
}

}  // namespace

std::unique_ptr<Gdiplus::GraphicsPath> Ex_RoundRectPath(const RectF& rect, int arc,
                                                        Gdiplus::FillMode fillMode) {
    const float side = ToFloat(arc);
    const float right = rect.Right() - side - 1;
    const float bottom = rect.Bottom() - side - 1;

    auto path = std::make_unique<Gdiplus::GraphicsPath>(fillMode);
    path->AddArc(rect.x, rect.y, side, side, 180, 90);
    path->AddArc(right, rect.y, side, side, 270, 90);
    path->AddArc(right, bottom, side, side, 0, 90);
    path->AddArc(rect.x, bottom, side, side, 90, 90);
    path->CloseFigure();
    return path;
}

void Ex_FillPath(Gdiplus::Graphics& graphics, const Gdiplus::GraphicsPath& path, Argb color) {
    const auto brush = Ex_SolidBrush(color);
    graphics.FillPath(&brush, &path);
}

void Ex_FillRectSolid(Gdiplus::Graphics& graphics, const RectF& rect, Argb color) {
    const auto brush = Ex_SolidBrush(color);
    graphics.FillRectangle(&brush, InsideEdges(rect));
}

void Ex_FillRoundRect(Gdiplus::Graphics& graphics, const RectF& rect, int arc, Argb color) {
    Ex_FillPath(graphics, *Ex_RoundRectPath(rect, arc), color);
}

void Ex_FillPolygon(Gdiplus::Graphics& graphics, std::span<const PointF> points, Argb color) {
    const auto brush = Ex_SolidBrush(color);
    graphics.FillPolygon(&brush, ToGdiplus(points).data(), CountOf(points),
                         Gdiplus::FillModeAlternate);
}

void Ex_FillGradient(Gdiplus::Graphics& graphics, const RectF& rect, Argb from, Argb to,
                     Gradient direction) {
    // Most labels ask for a gradient from nothing to nothing.
    if (direction == Gradient::None || (!from && !to)) return;

    Gdiplus::LinearGradientBrush brush(Gdiplus::RectF(rect), from, to,
                                       static_cast<Gdiplus::LinearGradientMode>(direction));
    brush.SetWrapMode(Gdiplus::WrapModeTileFlipXY);
    graphics.FillRectangle(&brush, InsideEdges(rect));
}

void Ex_DrawLine(Gdiplus::Graphics& graphics, Argb color, PointF from, PointF to, float width) {
    const auto pen = Ex_CreatePen(color, width);
    graphics.DrawLine(&pen, from.x, from.y, to.x, to.y);
}

void Ex_DrawPath(Gdiplus::Graphics& graphics, const Gdiplus::GraphicsPath& path, Argb color) {
    const auto pen = Ex_CreatePen(color);
    graphics.DrawPath(&pen, &path);
}

void Ex_DrawRoundRect(Gdiplus::Graphics& graphics, const RectF& rect, int arc, Argb color,
                      Gdiplus::DashStyle dashes, float width) {
    auto pen = Ex_CreatePen(color, width);
    pen.SetDashStyle(dashes);
    graphics.DrawPath(&pen, Ex_RoundRectPath(rect, arc).get());
}

void Ex_DrawPolygon(Gdiplus::Graphics& graphics, std::span<const PointF> points, Argb color,
                    float width) {
    const auto pen = Ex_CreatePen(color, width);
    graphics.DrawPolygon(&pen, ToGdiplus(points).data(), CountOf(points));
}

void Ex_DrawBorder(Gdiplus::Graphics& graphics, const RectF& rect, Border border,
                   std::optional<Argb> color, float width) {
    const RectF frame = InsideEdges(rect);
    const std::optional<BorderStyle> style = border.Style();
    if (!style) return DrawFrame(graphics, frame, border.Color(), width);

    switch (*style) {
        case BorderStyle::None: return;
        case BorderStyle::Sunken: return DrawSunken(graphics, frame, width);
        case BorderStyle::Raised: return DrawRaised(graphics, frame, width);
        case BorderStyle::Grey:
            return DrawFrame(graphics, frame, color.value_or(kGreyFrame), width);
        case BorderStyle::Dashed:
            return DrawFrame(graphics, frame, color.value_or(kDashedFrame), width,
                             Gdiplus::DashStyleDash);
    }
}
