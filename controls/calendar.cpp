#include "controls/calendar.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

#include "base/code_page.h"
#include "base/conversions.h"
#include "base/one_based.h"
#include "controls/drop_down/skin.h"
#include "engine/drawing/font.h"
#include "engine/drawing/image.h"
#include "engine/drawing/shapes.h"
#include "engine/drawing/text.h"
#include "resources/resource_ids.h"

namespace {

constexpr int kNavigationRow = 1;
constexpr int kWeekdayRow = 2;
constexpr int kFirstWeekRow = 3;
constexpr int kRows = 8;

constexpr std::array kWeekdayNames{"周日", "周一", "周二", "周三", "周四", "周五", "周六"};

constexpr RectF kBackgroundCentre{5, 5, 3, 4};
constexpr int kHighlightArc = 2;
constexpr Argb kLightBlue = Ex_ColorToArgb(RGB(170, 214, 247));
constexpr Argb kBlue = Ex_ColorToArgb(RGB(68, 146, 190));

struct Arrow {
    int column;
    DateUnit unit;
    int step;
};

constexpr std::array kArrows{
    Arrow{1, DateUnit::Years, -1},
    Arrow{2, DateUnit::Months, -1},
    Arrow{6, DateUnit::Months, 1},
    Arrow{7, DateUnit::Years, 1},
};

// The pictures point forwards; backwards they are turned round.
Gdiplus::Bitmap* PictureOf(const Arrow& arrow) {
    return SharedPicture(arrow.unit == DateUnit::Years ? IDR_CALENDAR_YEAR : IDR_CALENDAR_MONTH,
                         arrow.step < 0 ? Gdiplus::Rotate180FlipNone : Gdiplus::RotateNoneFlipNone);
}

std::string MonthTitle(DateTime date) {
    return FormatValueAsText(YearOf(date)) + "年" + FormatValueAsText(MonthOf(date)) + "月";
}

}  // namespace

Ex_Element* Ex_Calendar::Create(ElementParent where, const RectI& bounds,
                                const CalendarOptions& options) {
    if (Handle()) return this;

    date = options.date.value_or(GetCurrentDateTime());
    cellWidth = std::max(options.cellWidth, 1);
    cellHeight = std::max(options.cellHeight, 1);
    hoverCell.reset();
    paintWhenShown = false;
    return CreateElement(where, bounds, {.kind = EXK_CALENDAR, .visible = options.visible});
}

LRESULT Ex_Calendar::ElementProc(const Message& message) {
    switch (message.id) {
        case WM_CREATE: OnCreate(); break;
        // A month takes long to draw, and a calendar is mostly hidden until it is asked for: it
        // is drawn when it shows, as it is then.
        case WM_PAINT:
            if (Visible()) {
                FillDays();
                Paint();
            } else {
                paintWhenShown = true;
            }
            break;
        case EXM_SHOWN:
            if (std::exchange(paintWhenShown, false)) Update();
            break;
        case WM_MOUSEMOVE: Hover(CellAt(message.Position())); break;
        case EXM_MOUSELEAVE: Hover({}); break;
        case EXM_CLICK: OnClick(message); break;
        default: break;
    }
    return kUnhandled;
}

// While the mouse is captured the point may lie anywhere, also left of or above the grid.
std::optional<Ex_Calendar::Cell> Ex_Calendar::CellAt(Point client) const {
    const Point point = ToLocal(client);
    if (!Ex_PointInRect(CellRect({1, 1}, kColumns, kRows), point)) return {};
    return Cell{point.x / cellWidth + 1, point.y / cellHeight + 1};
}

RectI Ex_Calendar::CellRect(Cell cell, int columns, int rows) const {
    return {(cell.column - 1) * cellWidth, (cell.row - 1) * cellHeight, columns * cellWidth,
            rows * cellHeight};
}

// 0 for a cell that shows no day.
int Ex_Calendar::DayIn(Cell cell) const {
    const int* day = ItemAt(dayLabels, (cell.row - kFirstWeekRow) * kColumns + cell.column);
    return day ? *day : 0;
}

void Ex_Calendar::OnCreate() {
    hoverColor = kLightBlue;
    dateColor = kBlue;
    weekdayColor = kBlue;

    format.Create(Gdiplus::StringFormatFlagsNoWrap);
    format.Alignment(Gdiplus::StringAlignmentCenter);
    if (format.Format()) format.Format()->SetLineAlignment(Gdiplus::StringAlignmentCenter);
}

void Ex_Calendar::Hover(std::optional<Cell> cell) {
    if (cell && cell->row < kFirstWeekRow) cell.reset();
    if (cell == hoverCell) return;
    hoverCell = cell;
    Paint();
}

void Ex_Calendar::OnClick(const Message& message) {
    // Enter and Space click too, but at no position.
    const bool byMouse = message.wParam == Id();
    const std::optional<Cell> cell = CellAt(message.Position());
    if (!byMouse || !cell) return;

    if (cell->row == kNavigationRow) {
        Navigate(cell->column);
    } else if (const int day = hoverCell ? DayIn(*hoverCell) : 0) {
        PickDay(day);
    }
}

void Ex_Calendar::Navigate(int column) {
    const auto arrow = std::ranges::find(kArrows, column, &Arrow::column);
    if (arrow == kArrows.end()) return;

    date = AddToDateTime(date, arrow->unit, arrow->step);
    const auto alive = Watch();
    Raise(onNavigate, *this, arrow->unit, arrow->step);
    if (alive) Update();
}

void Ex_Calendar::PickDay(int day) {
    date = AddToDateTime(date, DateUnit::Days, day - DayOfMonthOf(date));
    const auto alive = Watch();
    Update();
    if (alive) Raise(onDayPicked, *this, day);
}

void Ex_Calendar::FillDays() {
    const int year = YearOf(date);
    const int month = MonthOf(date);
    const int emptyCells = WeekdayOf(MakeDateTime(year, month, 1)) - 1;

    dayLabels.fill(0);
    const auto first = dayLabels.begin() + emptyCells;
    std::iota(first, first + DaysInMonth(year, month), 1);
}

void Ex_Calendar::Paint() {
    const auto paint = Ex_BeginPaint(*this);
    if (!paint) return;

    DrawFrameCell(paint->graphics, FrameCell::Hot, CellRect({1, 1}, kColumns, kRows), kOpaque,
                  kBackgroundCentre);
    PaintNavigation(paint->graphics);
    // Each weekday name is drawn once for every week, over itself: its anti-aliased edges build up
    // into the heavier look of that row.
    for (int row = kFirstWeekRow; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            PaintText(paint->graphics, CellRect({column, kWeekdayRow}),
                      *ItemAt(kWeekdayNames, column), weekdayColor);
            PaintDay(paint->graphics, {column, row});
        }
    }
    Ex_EndPaint(*this, *paint);
}

void Ex_Calendar::PaintNavigation(Gdiplus::Graphics& graphics) const {
    PaintText(graphics, CellRect({1, kNavigationRow}, kColumns), MonthTitle(date), Black());
    for (const Arrow& arrow : kArrows) {
        Ex_DrawImageAt(graphics, PictureOf(arrow), CellRect({arrow.column, kNavigationRow}),
                       Anchor::Centre);
    }
}

void Ex_Calendar::PaintDay(Gdiplus::Graphics& graphics, Cell cell) const {
    const int day = DayIn(cell);
    if (day == 0) return;

    const RectI area = CellRect(cell);
    const bool isDate = day == DayOfMonthOf(date);
    if (cell == hoverCell) Ex_FillRoundRect(graphics, Inset(area, 1), kHighlightArc, hoverColor);
    if (isDate) Ex_FillRoundRect(graphics, Inset(area, 1), kHighlightArc, dateColor);
    PaintText(graphics, area, FormatValueAsText(day), isDate ? White() : Black());
}

void Ex_Calendar::PaintText(Gdiplus::Graphics& graphics, const RectI& area, std::string_view text,
                            Argb color) const {
    Ex_DrawText(graphics, area, Ex_AnsiToWide(text),
                {.font = Ex_DefaultFont.get(), .format = format.Format(), .color = color});
}
