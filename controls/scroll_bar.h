#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/tree/element.h"

enum class Orientation { Horizontal = 1, Vertical = 2 };

// When a drag of the thumb is reported.
enum class ThumbTracking { OnRelease = 0, Live = 1, LiveAndOnRelease = 2 };

struct ScrollBarOptions {
    std::optional<int> position;  // absent: the minimum
    int minimum = 0;
    int maximum = 100;
    int pageStep = 10;
    int lineStep = 1;
    ThumbTracking liveTracking = ThumbTracking::Live;
    Orientation orientation = Orientation::Horizontal;
    bool resetHoverOnPaint = true;
    // Without it, a press gives the focus to the bar's parent, and with it the keys and the wheel.
    bool focusable = true;
    bool visible = true;
};

// `parent` is null for a top-level bar.
using ScrollRoutine = std::function<void(Ex_Element* parent, int position)>;

// A thin scroll bar: a faint thumb, joined by arrows and a track while the mouse is over it. The
// user moves it by holding an arrow or dragging the thumb; wheel and keys are its owner's business.
class Ex_ScrollBar : public Ex_Element {
public:
    static constexpr int kThickness = 10;

    Ex_Element* Create(ElementParent where, const RectI& bounds,
                       const ScrollBarOptions& options = {});

    // Always within the range; the minimum wins over a smaller maximum. Setters report no change.
    int Position() const { return position; }
    void Position(int value);
    int Minimum() const { return minimum; }
    void Minimum(int value);
    // Setting 0 or less takes the thumb away, and a bar without a thumb reports nothing.
    int Maximum() const { return maximum; }
    void Maximum(int value);
    // Only kept for the owner.
    int PageStep() const { return pageStep; }
    void PageStep(int value) { pageStep = value; }
    int LineStep() const { return lineStep; }
    void LineStep(int value) { lineStep = value; }
    ThumbTracking LiveTracking() const { return liveTracking; }
    void LiveTracking(ThumbTracking value) { liveTracking = value; }
    // Without it, the arrows and the track are always shown.
    bool ResetHoverOnPaint() const { return resetHoverOnPaint; }
    void ResetHoverOnPaint(bool value) { resetHoverOnPaint = value; }

    // Unlike the routines of the other controls, it is forgotten when the bar is destroyed.
    void SetChangedHandler(ScrollRoutine routine) { onChanged = std::move(routine); }
    void RaiseChanged();

    // Between a position and where the thumb then starts. Pixels count from the bar's own corner.
    int PixelToValue(int pixel) const;
    int ValueToPixel() const;
    RectI ThumbRect() const { return thumbRect; }

protected:
    LRESULT ElementProc(const Message& message) override;

private:
    enum class Part { None, FirstArrow, SecondArrow, Thumb, Track };
    enum class Action { Paint, Move, Press };

    static bool IsArrow(Part part) { return part == Part::FirstArrow || part == Part::SecondArrow; }
    bool IsHorizontal() const { return orientation == Orientation::Horizontal; }
    int Along(Point point) const { return IsHorizontal() ? point.x : point.y; }
    int TrackLength() const { return IsHorizontal() ? trackRect.width : trackRect.height; }
    int Travel() const;
    int InRange(std::int64_t value) const;
    Part PartAt(std::optional<Point> pointer) const;

    void Layout(Size size);
    // For a new maximum; a maximum of 0 or less leaves no thumb.
    void RecomputeThumbLength();
    void PlaceThumb();

    void UpdateState(Action action, std::optional<Point> pointer = {});
    void Press(Point pointer);
    bool NeedsRepaintFor(Part part) const;
    void PaintPlain();
    void PaintHovered(Part part);

    void OnLeftDown(Point pointer);
    void OnMouseMove(const Message& message);
    void DragTo(Point pointer);
    void OnRelease();
    void OnTimer();
    void FadeTo(Action action);
    void OnDestroy();

    int minimum = 0;
    int maximum = 0;
    int position = 0;
    std::int64_t valueOffset = 0;  // makes a position count from 0
    int pageStep = 0;
    int lineStep = 0;
    ThumbTracking liveTracking = ThumbTracking::Live;
    Orientation orientation = Orientation::Horizontal;
    bool resetHoverOnPaint = true;
    ScrollRoutine onChanged;

    Part pressedPart = Part::None;
    Part hoverPart = Part::None;
    int dragOffset = 0;  // from the thumb's start to where it was grabbed

    int thumbLength = 0;  // 0: no thumb
    RectI trackRect;
    RectI thumbRect;
    RectI arrow1Rect;
    RectI arrow2Rect;
};
