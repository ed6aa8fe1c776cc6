#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "base/date_time.h"
#include "engine/drawing/color.h"
#include "engine/drawing/string_format.h"
#include "engine/tree/element.h"

struct CalendarOptions {
    std::optional<DateTime> date;  // absent: now
    int cellWidth = 30;
    int cellHeight = 20;
    bool visible = true;
};

// The unit is Years or Months, the step -1 or 1.
using NavigateRoutine = std::function<void(Ex_Element& calendar, DateUnit unit, int step)>;
using DayPickedRoutine = std::function<void(Ex_Element& calendar, int dayOfMonth)>;

// One month in a grid of 7 by 8 cells: a row of arrows that step the year and the month, a row of
// weekday names from Sunday on, and six weeks of days to pick from.
class Ex_Calendar : public Ex_Element {
public:
    Ex_Element* Create(ElementParent where, const RectI& bounds,
                       const CalendarOptions& options = {});

    // The start of the highlighted day. Only the user changes it.
    DateTime Date() const { return MidnightOf(date); }

    void SetNavigateHandler(NavigateRoutine routine) { onNavigate = std::move(routine); }
    // Also runs when the day picked was the date already.
    void SetDayPickedHandler(DayPickedRoutine routine) { onDayPicked = std::move(routine); }

protected:
    LRESULT ElementProc(const Message& message) override;

private:
    static constexpr int kColumns = 7;
    static constexpr int kWeeks = 6;

    // Counted from 1 at the top left.
    struct Cell {
        int column;
        int row;

        bool operator==(const Cell&) const = default;
    };

    std::optional<Cell> CellAt(Point client) const;
    RectI CellRect(Cell cell, int columns = 1, int rows = 1) const;
    int DayIn(Cell cell) const;

    void OnCreate();
    void Hover(std::optional<Cell> cell);
    void OnClick(const Message& message);
    void Navigate(int column);
    void PickDay(int day);

    void FillDays();
    void Paint();
    void PaintNavigation(Gdiplus::Graphics& graphics) const;
    void PaintDay(Gdiplus::Graphics& graphics, Cell cell) const;
    void PaintText(Gdiplus::Graphics& graphics, const RectI& area, std::string_view text,
                   Argb color) const;

    Ex_StringFormat format;
    DateTime date;
    std::array<int, kColumns * kWeeks> dayLabels{};  // week by week; 0 outside the month
    int cellWidth = 0;
    int cellHeight = 0;
    std::optional<Cell> hoverCell;  // always in one of the weeks
    bool paintWhenShown = false;    // asked to paint while it was hidden
    Argb hoverColor;
    Argb dateColor;
    Argb weekdayColor;
    NavigateRoutine onNavigate;
    DayPickedRoutine onDayPicked;
};
