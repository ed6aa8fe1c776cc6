/*
 * Pins down the day count behind DateTime, the parts read back from it, the calendar rules and the
 * stepping by years, months and days. Moments are built with MakeDateTime and compared by their
 * day count or with one another.
 */
#include "base/date_time.h"

#include <gtest/gtest.h>

#include <climits>
#include <ctime>

TEST(DateTime, CountsDaysAsOleAutomationDoes) {
    EXPECT_EQ(MakeDateTime(1899, 12, 30).days, 0);
    // 18 hours are 18 / 24 = 0.75 of a day.
    EXPECT_EQ(MakeDateTime(2026, 12, 21, 18).days, 46377.75);
    // Before day 0 the time still counts away from zero: the 29th is -1 and 6 hours add 0.25 to
    // its size, giving -1.25 and not -0.75.
    EXPECT_EQ(MakeDateTime(1899, 12, 29, 6).days, -1.25);
}

TEST(DateTime, EverySecondOfADayKeepsItsParts) {
    // Year 100 lies before day 0, so its negative counts are covered as well.
    for (const int year : {100, 2026, 9999}) {
        for (int second = 0; second < 24 * 3600; ++second) {
            const DateTime moment =
                MakeDateTime(year, 12, 31, second / 3600, second / 60 % 60, second % 60);
            ASSERT_EQ(HourOf(moment) * 3600 + MinuteOf(moment) * 60 + SecondOf(moment), second);
            ASSERT_EQ(YearOf(moment) * 10000 + MonthOf(moment) * 100 + DayOfMonthOf(moment),
                      year * 10000 + 1231);
        }
    }
}

TEST(DateTime, KnowsTheCalendar) {
    // Sunday is 1, so this Tuesday is 3.
    EXPECT_EQ(WeekdayOf(MakeDateTime(2016, 11, 1)), 3);
    EXPECT_EQ(WeekdayOf(MakeDateTime(2026, 12, 26, 23, 59, 59)), 7);
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DaysInMonth(2100, 2), 28);
    EXPECT_EQ(MidnightOf(MakeDateTime(2026, 3, 1, 23, 59, 59)), MakeDateTime(2026, 3, 1));
}

TEST(DateTime, StepsKeepTheTimeAndAsMuchOfTheDayAsThereIs) {
    using enum DateUnit;
    const auto at = [](int year, int month, int day) {
        return MakeDateTime(year, month, day, 22, 5, 7);
    };
    EXPECT_EQ(AddToDateTime(at(2024, 3, 31), Months, -1), at(2024, 2, 29));
    EXPECT_EQ(AddToDateTime(at(2024, 2, 29), Years, 1), at(2025, 2, 28));
    EXPECT_EQ(AddToDateTime(at(2026, 1, 15), Months, -1), at(2025, 12, 15));
    EXPECT_EQ(AddToDateTime(at(2026, 12, 31), Days, 1), at(2027, 1, 1));
    // Crosses day 0, from 2 to -3, where the fraction for the time changes its sign.
    EXPECT_EQ(AddToDateTime(at(1900, 1, 1), Days, -5), at(1899, 12, 27));

    // A step that would leave the range of dates returns the moment unchanged.
    EXPECT_EQ(AddToDateTime(at(9999, 12, 1), Months, 1), at(9999, 12, 1));
    for (const DateUnit unit : {Years, Months, Days}) {
        EXPECT_EQ(AddToDateTime(at(2026, 6, 1), unit, INT_MAX), at(2026, 6, 1));
        EXPECT_EQ(AddToDateTime(at(2026, 6, 1), unit, INT_MIN), at(2026, 6, 1));
    }
}

TEST(DateTime, TheCurrentOneIsLocalTime) {
    // Whole seconds may tick over between two readings of the clock, hence a margin of one second
    // on either side.
    const auto byTheLibrary = [](std::time_t margin) {
        const std::time_t time = std::time(nullptr) + margin;
        const std::tm& parts = *std::localtime(&time);
        return MakeDateTime(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
                            parts.tm_min, parts.tm_sec);
    };
    const DateTime before = byTheLibrary(-1);
    const DateTime now = GetCurrentDateTime();
    EXPECT_GE(now.days, before.days);
    EXPECT_LE(now.days, byTheLibrary(1).days);
}
