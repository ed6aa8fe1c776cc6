#include "controls/scroll_bar.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/drawing/shapes.h"
#include "engine/window/window.h"

namespace {

constexpr int kArrowLength = 9;
constexpr int kShortestThumb = 30;
constexpr int kArrowArc = 4;
constexpr int kTrackArc = 6;

constexpr int kRepeatMilliseconds = 100;
constexpr int kFadeMilliseconds = 60;
constexpr int kFadeFrames = 5;

struct Shade {
    Argb fill;
    Argb outline;
};

constexpr Shade kFaint{Black(40), Black(30)};
constexpr Shade kThumbShade{Black(110), Black(80)};
constexpr Shade kArrowShade{Black(100), Black(60)};
constexpr Shade kLitArrowShade{Black(160), Black(140)};

// The arrows of a horizontal bar, each within its own box.
using Triangle = std::array<PointF, 3>;
constexpr Triangle kFirstArrow{{{2, 4.5f}, {5, 1}, {5, 8}}};
constexpr Triangle kSecondArrow{{{6, 4.5f}, {3, 1}, {3, 8}}};

// A vertical bar is a horizontal one with x and y exchanged.
RectI Oriented(const RectI& rect, bool horizontal) {
    return horizontal ? rect : RectI{rect.y, rect.x, rect.height, rect.width};
}

Triangle PlacedIn(const RectF& box, Triangle arrow, bool horizontal) {
    for (PointF& corner : arrow) {
        if (!horizontal) std::swap(corner.x, corner.y);
        corner = {box.x + corner.x, box.y + corner.y};
    }
    return arrow;
}

// The range counts as the pixels that are out of view, and the track as those in view.
int ProportionalThumb(int track, int range) {
    if (track <= 0) return kShortestThumb;
    const std::int64_t visible = track;
    const auto length = visible * visible / (visible + std::max(range, 0));
    return std::max(static_cast<int>(length), kShortestThumb);
}

void DrawBar(Gdiplus::Graphics& graphics, const RectF& rect, Shade shade) {
    Ex_FillRoundRect(graphics, rect, kTrackArc, shade.fill);
    Ex_DrawRoundRect(graphics, rect, kTrackArc, shade.outline);
}

void DrawArrow(Gdiplus::Graphics& graphics, const RectF& box, const Triangle& arrow, bool lit) {
    const Shade shade = lit ? kLitArrowShade : kArrowShade;
    if (lit) Ex_DrawRoundRect(graphics, box, kArrowArc, shade.fill);
    Ex_FillPolygon(graphics, arrow, shade.fill);
    Ex_DrawPolygon(graphics, arrow, shade.outline);
}

}  // namespace

Ex_Element* Ex_ScrollBar::Create(ElementParent where, const RectI& bounds,
                                 const ScrollBarOptions& options) {
    if (Handle()) return this;

    minimum = options.minimum;
    maximum = options.maximum;
    valueOffset = -std::int64_t{minimum};
    position = InRange(options.position.value_or(minimum));
    pageStep = options.pageStep;
    lineStep = options.lineStep;
    liveTracking = options.liveTracking;
    orientation = options.orientation;
    resetHoverOnPaint = options.resetHoverOnPaint;
    pressedPart = hoverPart = Part::None;
    Layout(bounds.Extent());
    return CreateElement(where, bounds,
                         {.kind = EXK_SCROLLBAR,
                          .visible = options.visible,
                          .focusable = options.focusable,
                          .transitionInterval = kFadeMilliseconds});
}

void Ex_ScrollBar::Position(int value) {
    if (InRange(value) != position) SetAndUpdate(position, InRange(value));
}

void Ex_ScrollBar::Minimum(int value) {
    minimum = value;
    valueOffset = -std::int64_t{minimum};
    SetAndUpdate(position, InRange(position));
}

void Ex_ScrollBar::Maximum(int value) {
    maximum = value;
    RecomputeThumbLength();
    SetAndUpdate(position, InRange(position));
}

void Ex_ScrollBar::RaiseChanged() {
    if (thumbLength > 0) Raise(onChanged, Parent(), int{position});
}

int Ex_ScrollBar::PixelToValue(int pixel) const {
    const std::int64_t travelled = std::int64_t{pixel} - Along({trackRect.x, trackRect.y});
    if (travelled <= 0) return minimum;
    if (travelled >= Travel()) return InRange(maximum);
    return InRange(travelled * (maximum + valueOffset) / Travel() - valueOffset);
}

int Ex_ScrollBar::ValueToPixel() const {
    const int start = Along({trackRect.x, trackRect.y});
    if (maximum <= minimum) return start;
    return start + static_cast<int>((position + valueOffset) * Travel() / (maximum + valueOffset));
}

// How many pixels the thumb can move.
int Ex_ScrollBar::Travel() const {
    return std::max(TrackLength() - thumbLength, 0);
}

int Ex_ScrollBar::InRange(std::int64_t value) const {
    return static_cast<int>(std::clamp<std::int64_t>(value, minimum, std::max(minimum, maximum)));
}

Ex_ScrollBar::Part Ex_ScrollBar::PartAt(std::optional<Point> pointer) const {
    if (!pointer) return Part::None;
    if (Ex_PointInRect(arrow1Rect, *pointer)) return Part::FirstArrow;
    if (Ex_PointInRect(arrow2Rect, *pointer)) return Part::SecondArrow;
    if (Ex_PointInRect(thumbRect, *pointer)) return Part::Thumb;
    return Ex_PointInRect(trackRect, *pointer) ? Part::Track : Part::None;
}

void Ex_ScrollBar::Layout(Size size) {
    const bool horizontal = IsHorizontal();
    const int length = horizontal ? size.width : size.height;
    arrow1Rect = Oriented({0, 0, kArrowLength, kThickness}, horizontal);
    arrow2Rect = Oriented({length - kArrowLength, 0, kArrowLength, kThickness}, horizontal);
    trackRect = Oriented({kThickness, 1, length - 2 * kThickness, kThickness - 2}, horizontal);
    thumbLength = ProportionalThumb(TrackLength(), maximum);
}

void Ex_ScrollBar::RecomputeThumbLength() {
    thumbLength = maximum > 0 ? ProportionalThumb(TrackLength(), maximum) : 0;
}

void Ex_ScrollBar::PlaceThumb() {
    const RectI track = Oriented(trackRect, IsHorizontal());
    thumbRect = Oriented({ValueToPixel(), track.y, thumbLength, track.height}, IsHorizontal());
}

LRESULT Ex_ScrollBar::ElementProc(const Message& message) {
    switch (message.id) {
        case WM_PAINT: UpdateState(Action::Paint); break;
        case WM_MOUSEMOVE: OnMouseMove(message); break;
        case WM_LBUTTONDOWN: OnLeftDown(ToLocal(message.Position())); break;
        case WM_LBUTTONUP: OnRelease(); break;
        case WM_TIMER: OnTimer(); break;
        case WM_DESTROY: OnDestroy(); break;
        case EXM_MOUSEENTER: FadeTo(Action::Move); break;
        case EXM_MOUSELEAVE: FadeTo(Action::Paint); break;
        case EXM_TRANSITIONEND: Transition(0); break;
        case EXM_RESIZED: Layout({Width(), Height()}); break;
        case EXM_CANPRESS: return 1;
        default: break;
    }
    return kUnhandled;
}

void Ex_ScrollBar::UpdateState(Action action, std::optional<Point> pointer) {
    PlaceThumb();
    if (action == Action::Paint && resetHoverOnPaint) return PaintPlain();
    if (action == Action::Press) Press(*pointer);

    if (pressedPart != Part::None) return PaintHovered(pressedPart);
    const Part part = PartAt(pointer);
    if (!pointer || NeedsRepaintFor(part)) PaintHovered(part);
}

// What was pressed before does not count: its release is lost when the window is deactivated.
void Ex_ScrollBar::Press(Point pointer) {
    pressedPart = PartAt(pointer);
    if (pressedPart == Part::Thumb) dragOffset = Along(pointer) - ValueToPixel();
    StartTimer(kRepeatMilliseconds);
}

// Painting would cut a fade short, which only an arrow's highlight is worth.
bool Ex_ScrollBar::NeedsRepaintFor(Part part) const {
    if (Transition() != 0 && !IsArrow(part) && !IsArrow(hoverPart)) return false;
    return part == Part::None || part != hoverPart;
}

void Ex_ScrollBar::PaintPlain() {
    hoverPart = Part::None;
    const auto paint = Ex_BeginPaint(*this);
    if (!paint) return;
    if (thumbLength > 0) DrawBar(paint->graphics, thumbRect, kFaint);
    Ex_EndPaint(*this, *paint);
}

void Ex_ScrollBar::PaintHovered(Part part) {
    hoverPart = thumbLength > 0 ? part : Part::None;
    const auto paint = Ex_BeginPaint(*this);
    if (!paint) return;
    DrawArrow(paint->graphics, arrow1Rect, PlacedIn(arrow1Rect, kFirstArrow, IsHorizontal()),
              hoverPart == Part::FirstArrow);
    DrawArrow(paint->graphics, arrow2Rect, PlacedIn(arrow2Rect, kSecondArrow, IsHorizontal()),
              hoverPart == Part::SecondArrow);
    DrawBar(paint->graphics, trackRect, kFaint);
    if (thumbLength > 0) DrawBar(paint->graphics, thumbRect, kThumbShade);
    Ex_EndPaint(*this, *paint);
}

void Ex_ScrollBar::OnLeftDown(Point pointer) {
    const auto alive = Watch();
    UpdateState(Action::Press, pointer);
    if (alive && !Focusable() && Parent()) Host()->SetFocusElement(*Parent());
}

void Ex_ScrollBar::OnMouseMove(const Message& message) {
    if (IsArrow(pressedPart)) return;
    const Point pointer = ToLocal(message.Position());
    const bool captured = message.wParam == Id();
    if (captured && pressedPart == Part::Thumb) return DragTo(pointer);
    UpdateState(Action::Move, pointer);
}

void Ex_ScrollBar::DragTo(Point pointer) {
    const int value = PixelToValue(Along(pointer) - dragOffset);
    if (value == position) return;

    position = value;
    const auto alive = Watch();
    if (liveTracking != ThumbTracking::OnRelease) RaiseChanged();
    if (alive) UpdateState(Action::Move);
}

void Ex_ScrollBar::OnRelease() {
    const bool dragged = std::exchange(pressedPart, Part::None) == Part::Thumb;
    if (dragged && liveTracking != ThumbTracking::Live) RaiseChanged();
}

void Ex_ScrollBar::OnTimer() {
    if (!IsArrow(pressedPart)) return StopTimer();

    const bool back = pressedPart == Part::FirstArrow;
    const std::int64_t step = lineStep;
    position = InRange(position + (back ? -step : step));
    if (back ? position <= minimum : position >= maximum) StopTimer();

    const auto alive = Watch();
    UpdateState(Action::Move);
    if (alive) RaiseChanged();
}

void Ex_ScrollBar::FadeTo(Action action) {
    if (TransitionInterval() != 0) Transition(kFadeFrames);
    UpdateState(action);
}

void Ex_ScrollBar::OnDestroy() {
    thumbLength = position = minimum = maximum = 0;
    valueOffset = 0;
    onChanged = nullptr;
}
