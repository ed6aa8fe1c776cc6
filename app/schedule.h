// When the computer goes off and what the user is told about it, as functions of plain values.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"

constexpr std::string_view kIdleStatus = "状态：";
constexpr std::string_view kPowerOffFailedStatus = "状态：关机失败";

// A clock time. Its target is a whole minute.

// From texts such as "2026年12月21日", "23" and "5".
DateTime ParseTarget(std::string_view date, std::string_view hour, std::string_view minute);

// Why the target cannot be waited for, if that is so. The current minute can.
std::optional<std::string_view> RefusalOf(DateTime target, DateTime now);

// True during the target minute. One that went by unseen, as when the computer slept, is not made
// up for, except that a task started in its last second must not miss it by waiting for a tick.
bool IsDue(DateTime target, DateTime started, DateTime now);

std::string ClockTimeQuestion(DateTime target);
std::string ClockTimeStatus(DateTime target, DateTime now);

// A countdown.

struct Countdown {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    bool operator==(const Countdown&) const = default;
};

// A text that is not a number counts as 0.
Countdown ParseCountdown(std::string_view hours, std::string_view minutes,
                         std::string_view seconds);

// Never less than nothing.
Countdown OneSecondLess(Countdown left);

std::string CountdownQuestion(Countdown length);
std::string CountdownStatus(Countdown left);
