#include "base/date_time.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "base/win32.h"

namespace {

constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;
constexpr int kMonthsPerYear = 12;

std::function<DateTime()> replacedClock;

// All zero for a number that is no date.
SYSTEMTIME PartsOf(DateTime moment) {
    SYSTEMTIME parts = {};
    VariantTimeToSystemTime(moment.days, &parts);
    return parts;
}

std::optional<DateTime> DayAfterDays(DateTime moment, int days) {
    const DateTime day{MidnightOf(moment).days + days};
    return YearOf(day) >= kFirstYear ? std::optional(day) : std::nullopt;
}

std::optional<DateTime> DayAfterMonths(DateTime moment, std::int64_t months) {
    const std::int64_t total = YearOf(moment) * kMonthsPerYear + MonthOf(moment) - 1 + months;
    if (total / kMonthsPerYear < kFirstYear || total / kMonthsPerYear > kLastYear) return {};

    const int year = static_cast<int>(total / kMonthsPerYear);
    const int month = static_cast<int>(total % kMonthsPerYear) + 1;
    return MakeDateTime(year, month, std::min(DayOfMonthOf(moment), DaysInMonth(year, month)));
}

std::optional<DateTime> DayAfter(DateTime moment, DateUnit unit, int amount) {
    switch (unit) {
        case DateUnit::Years: return DayAfterMonths(moment, std::int64_t{amount} * kMonthsPerYear);
        case DateUnit::Months: return DayAfterMonths(moment, amount);
        case DateUnit::Days: return DayAfterDays(moment, amount);
    }
    return {};
}

}  // namespace

DateTime MakeDateTime(int year, int month, int day, int hour, int minute, int second) {
    SYSTEMTIME parts = {.wYear = static_cast<WORD>(year),
                        .wMonth = static_cast<WORD>(month),
                        .wDay = static_cast<WORD>(day),
                        .wHour = static_cast<WORD>(hour),
                        .wMinute = static_cast<WORD>(minute),
                        .wSecond = static_cast<WORD>(second)};
    DateTime moment;
    SystemTimeToVariantTime(&parts, &moment.days);
    return moment;
}

DateTime GetCurrentDateTime() {
    if (replacedClock) return replacedClock();

    SYSTEMTIME now;
    GetLocalTime(&now);
    return MakeDateTime(now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond);
}

void ReplaceClock(std::function<DateTime()> clock) {
    replacedClock = std::move(clock);
}

int YearOf(DateTime moment) {
    return PartsOf(moment).wYear;
}

int MonthOf(DateTime moment) {
    return PartsOf(moment).wMonth;
}

int DayOfMonthOf(DateTime moment) {
    return PartsOf(moment).wDay;
}

int HourOf(DateTime moment) {
    return PartsOf(moment).wHour;
}

int MinuteOf(DateTime moment) {
    return PartsOf(moment).wMinute;
}

int SecondOf(DateTime moment) {
    return PartsOf(moment).wSecond;
}

int WeekdayOf(DateTime moment) {
    return PartsOf(moment).wDayOfWeek + 1;
}

int DaysInMonth(int year, int month) {
    if (month == kMonthsPerYear) return 31;
    return static_cast<int>(MakeDateTime(year, month + 1, 1).days -
                            MakeDateTime(year, month, 1).days);
}

DateTime MidnightOf(DateTime moment) {
    return {std::trunc(moment.days)};
}

DateTime AddToDateTime(DateTime moment, DateUnit unit, int amount) {
    const std::optional<DateTime> day = DayAfter(moment, unit, amount);
    if (!day) return moment;
    return MakeDateTime(YearOf(*day), MonthOf(*day), DayOfMonthOf(*day), HourOf(moment),
                        MinuteOf(moment), SecondOf(moment));
}
