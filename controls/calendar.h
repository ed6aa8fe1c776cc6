#pragma once

#include <array>
#include <functional>
#include <optional>

#include "base/date_time.h"
#include "engine/drawing/color.h"
#include "engine/drawing/string_format.h"
#include "engine/tree/element.h"

struct CalendarOptions {
    std::optional<DateTime> date;  // absent: now
    int cellWidth = 30;
    int cellHeight = 20;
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
    DateTime date;
    NavigateRoutine onNavigate;
    DayPickedRoutine onDayPicked;
};
