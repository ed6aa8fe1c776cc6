// Local dates and times of the years 100 to 9999, to the second.
#pragma once

#include <functional>

// An OLE automation date: the whole part counts days since 1899-12-30 and the fraction is the time
// of day. Before that day the fraction still counts forwards, so the numbers are not in order.
struct DateTime {
    double days = 0;

    bool operator==(const DateTime&) const = default;
};

// The parts have to name a moment that exists.
DateTime MakeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

DateTime GetCurrentDateTime();

// Makes GetCurrentDateTime read another clock, or the system's again for an empty one.
void ReplaceClock(std::function<DateTime()> clock);

int YearOf(DateTime moment);
int MonthOf(DateTime moment);  // 1 to 12
int DayOfMonthOf(DateTime moment);
int HourOf(DateTime moment);  // 0 to 23
int MinuteOf(DateTime moment);
int SecondOf(DateTime moment);
int WeekdayOf(DateTime moment);  // 1 is Sunday, 7 is Saturday

int DaysInMonth(int year, int month);

// The start of the moment's day.
DateTime MidnightOf(DateTime moment);

enum class DateUnit { Years, Months, Days };

// Keeps the time of day. Years and months also keep the day of the month, as far as the new month
// has it. A step that would leave the range of years is not taken.
DateTime AddToDateTime(DateTime moment, DateUnit unit, int amount);
