/*
 * Clicks through a month calendar cell by cell and compares its date, the events it raises and the
 * colours of its cells. The fixture records picked days and navigation steps, and Show starts each
 * case with a new calendar window and empty records. Cells are addressed by column and row from 1:
 * seven columns of 30 pixels, eight rows of 20.
 */
#include "controls/calendar.h"

#include <memory>
#include <utility>
#include <vector>

#include "base/conversions.h"
#include "tests/support/fake_clock.h"
#include "tests/support/host_fixture.h"

namespace {

constexpr COLORREF kHover = RGB(170, 214, 247);
constexpr COLORREF kChosen = RGB(68, 146, 190);
constexpr RectI kPlace{40, 30, 210, 160};

// Rows 1 and 2 are the header; the weeks follow.
constexpr RectI CellRect(int column, int row) {
    return {kPlace.x + (column - 1) * 30, kPlace.y + (row - 1) * 20, 30, 20};
}

// Beside the number, where only the cell's fill shows.
constexpr Point InCell(int column, int row) {
    return {CellRect(column, row).x + 4, CellRect(column, row).y + 10};
}

class CalendarTest : public HostTest {
protected:
    // The handlers are set once, before the first Create, and stay in force through the Destroy in
    // Show.
    CalendarTest() {
        calendar->SetDayPickedHandler([this](Ex_Element&, int day) { picked.push_back(day); });
        calendar->SetNavigateHandler(
            [this](Ex_Element&, DateUnit unit, int step) { steps.emplace_back(unit, step); });
    }

    void Show(DateTime date, const RectI& bounds = kPlace) {
        calendar->Destroy();
        // Cleared after Destroy, so that nothing from the former calendar is left in the records.
        picked.clear();
        steps.clear();
        ASSERT_TRUE(calendar->Create(window, bounds, {.date = date}));
    }

    void ClickCell(int column, int row) {
        // The move comes first, so the cell is already under the mouse when the click arrives.
        MoveMouse(window, InCell(column, row));
        Click(window, InCell(column, row));
    }

    std::string DateText() const { return FormatValueAsText(calendar->Date()); }
    bool ShowsNoHover() const {
        // A hovered cell has more than 200 pixels of this colour; fewer than 50 are stray ones and
        // mean no hover.
        return WaitUntil([this] { return CountPixels(host, kPlace, kHover) < 50; });
    }

    // Held by pointer because one test deletes the calendar from within its own handlers.
    std::unique_ptr<Ex_Calendar> calendar = std::make_unique<Ex_Calendar>();
    std::vector<int> picked;
    std::vector<std::pair<DateUnit, int>> steps;
};

TEST_F(CalendarTest, StartsAtTheBeginningOfToday) {
    const FakeClock clock(MakeDateTime(2016, 11, 17, 23, 59, 59));
    calendar->Create(window, kPlace);
    // The text shows no time, so the last second of the day has been cut back to midnight.
    EXPECT_EQ(DateText(), "2016年11月17日");
    // November 2016 begins in column 3, so the 17th has index 17 + 3 - 2 = 18, which is column 5
    // of row 5.
    EXPECT_TRUE(Shows(InCell(5, 5), kChosen));
}

TEST_F(CalendarTest, OneCreatedHiddenLooksWhenShownAsOneCreatedShown) {
    const DateTime date = MakeDateTime(2026, 3, 14, 10, 20);
    const auto look = [this] {
        std::vector<Argb> pixels;
        for (int y = kPlace.y; y < kPlace.Bottom(); ++y) {
            for (int x = kPlace.x; x < kPlace.Right(); ++x) pixels.push_back(PixelAt(host, {x, y}));
        }
        return pixels;
    };
    Show(date);
    const std::vector<Argb> shown = look();

    calendar->Destroy();
    ASSERT_TRUE(calendar->Create(window, kPlace, {.date = date, .visible = false}));
    calendar->Visible(true);
    // Compares whole pictures, so a date or size not yet laid out while hidden would show.
    EXPECT_TRUE(look() == shown);
    EXPECT_TRUE(Shows(InCell(7, 4), kChosen));
}

TEST_F(CalendarTest, EveryDayOfTheMonthCanBePickedInItsCellAndNoOtherCell) {
    const struct {
        int year, month, firstColumn, days;
    } months[] = {
        {2016, 11, 3, 30}, {2026, 8, 7, 31},  // six weeks
        {2015, 2, 1, 28},                     // four weeks
        {2024, 2, 5, 29},  {2100, 2, 2, 28},
    };
    for (const auto& [year, month, firstColumn, days] : months) {
        Show(MakeDateTime(year, month, 15, 18, 30));
        // Six weeks of seven cells, whether or not the month fills them.
        for (int index = 0; index < 42; ++index) {
            SCOPED_TRACE(testing::Message() << year << '-' << month << " cell " << index);
            // Index 0 is the first cell below the header. With the month starting in column 3,
            // index 2 gives day 1 and index 0 gives -1, a blank cell.
            const int day = index + 2 - firstColumn;
            picked.clear();
            ClickCell(index % 7 + 1, index / 7 + 3);
            if (day < 1 || day > days) {
                EXPECT_TRUE(picked.empty());
                continue;
            }
            EXPECT_EQ(picked, std::vector{day});
            // Picking a day drops the time of 18:30 that the calendar was created with.
            EXPECT_EQ(calendar->Date(), MakeDateTime(year, month, day));
            EXPECT_TRUE(Shows(InCell(index % 7 + 1, index / 7 + 3), kChosen));
        }
    }
}

TEST_F(CalendarTest, ArrowsStepTheYearAndTheMonthWithinTheLengthOfTheNewMonth) {
    // The year arrows are in columns 1 and 7 and the month arrows in 2 and 6. A day the new month
    // lacks becomes its last: 31 March less a month is 29 February.
    const struct {
        DateTime from;
        int column;
        const char* to;
        std::pair<DateUnit, int> step;
    } cases[] = {
        {MakeDateTime(2024, 2, 29), 1, "2023年2月28日", {DateUnit::Years, -1}},
        {MakeDateTime(2024, 3, 31), 2, "2024年2月29日", {DateUnit::Months, -1}},
        {MakeDateTime(2026, 12, 31), 6, "2027年1月31日", {DateUnit::Months, 1}},
        {MakeDateTime(2026, 12, 31), 7, "2027年12月31日", {DateUnit::Years, 1}},
    };
    for (const auto& [from, column, to, step] : cases) {
        Show(from);
        ClickCell(column, 1);
        EXPECT_EQ(DateText(), to);
        EXPECT_EQ(steps, std::vector{step});
        EXPECT_TRUE(picked.empty());
    }
    EXPECT_TRUE(Shows(InCell(6, 7), kChosen)) << "the last Friday of the new month";
}

TEST_F(CalendarTest, TheTitleAndTheWeekdaysAreNotClickableAndClearTheHover) {
    Show(MakeDateTime(2016, 11, 17));
    for (const Point header : {InCell(3, 1), InCell(5, 1), InCell(4, 2)}) {
        // Hovers a day first, so that there is something for the header to clear.
        MoveMouse(window, InCell(4, 4));
        EXPECT_TRUE(Shows(InCell(4, 4), kHover));
        MoveMouse(window, header);
        EXPECT_TRUE(ShowsNoHover());
        Click(window, header);
    }
    EXPECT_EQ(DateText(), "2016年11月17日");
    EXPECT_TRUE(picked.empty() && steps.empty());
}

TEST_F(CalendarTest, DraggingOutOfTheGridHoversNoCell) {
    Show(MakeDateTime(2016, 11, 17));
    MoveMouse(window, InCell(1, 4));
    SendMouse(window, WM_LBUTTONDOWN, InCell(1, 4), MK_LBUTTON);
    // With the button held, moves arrive from outside too. Reckoned by index alone, column 0 would
    // be the last cell of the row above and column 8 the first of the row below.
    for (const Point outside : {InCell(0, 4), InCell(-3, 4), InCell(8, 4), InCell(1, 9)}) {
        // Brings the hover back before each case, or the later ones would pass without testing
        // anything.
        SendMouse(window, WM_MOUSEMOVE, InCell(1, 4), MK_LBUTTON);
        EXPECT_GT(CountPixels(host, CellRect(1, 4), kHover), 200);
        SendMouse(window, WM_MOUSEMOVE, outside, MK_LBUTTON);
        EXPECT_LT(CountPixels(host, kPlace, kHover), 50);
    }
    // The press was on a day, but a release outside the grid picks nothing.
    SendMouse(window, WM_LBUTTONUP, InCell(0, 4));
    EXPECT_TRUE(picked.empty());
}

TEST_F(CalendarTest, EnterAndSpaceNeitherStepNorPick) {
    // At the origin, the position of such a click would be the arrow to the previous year.
    for (const RectI& bounds : {RectI{0, 0, 210, 160}, kPlace}) {
        Show(MakeDateTime(2016, 11, 17), bounds);
        host.SetFocusElement(*calendar);
        // This point lies over a day in both places, so a key that clicked at the mouse would pick
        // it.
        MoveMouse(window, InCell(2, 4));
        PressKey(window, VK_RETURN);
        PressKey(window, VK_SPACE);
        EXPECT_EQ(DateText(), "2016年11月17日");
        EXPECT_TRUE(picked.empty() && steps.empty());
    }
}

TEST_F(CalendarTest, ItsRoutinesMayDeleteIt) {
    // Row 1 reaches the arrow handler and row 4 the day handler. The calendar is gone when either
    // returns, so nothing of it may be touched afterwards.
    for (const int row : {1, 4}) {
        calendar = std::make_unique<Ex_Calendar>();
        calendar->SetNavigateHandler([this](auto&&...) { calendar.reset(); });
        calendar->SetDayPickedHandler([this](auto&&...) { calendar.reset(); });
        Show(MakeDateTime(2016, 11, 17));
        ClickCell(1, row);
        EXPECT_FALSE(calendar);
        // The 17th was the chosen cell; paper there means that the calendar has left the window.
        EXPECT_TRUE(Shows(InCell(5, 5), kPaper));
    }
}

}  // namespace
