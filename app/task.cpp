#include "app/task.h"

#include "app/globals.h"
#include "app/runtime/power.h"
#include "app/runtime/unit_properties.h"
#include "app/status_line.h"
#include "app/window_definitions.h"
#include "base/conversions.h"

namespace {

constexpr int kTickMs = 1000;

DateTime clockTimerStarted;

void ShowCountdown(Countdown left) {
    CountdownLists[kHourList]->Text(FormatValueAsText(left.hours));
    CountdownLists[kMinuteList]->Text(FormatValueAsText(left.minutes));
    CountdownLists[kSecondList]->Text(FormatValueAsText(left.seconds));
}

// Asks once, and without force: a program with unsaved work may still object.
void PowerOff() {
    StopTimers();
    if (!SystemPowerAction(PowerAction::PowerOff)) ShowStatus(kPowerOffFailedStatus);
}

}  // namespace

DateTime ShownTarget() {
    return ParseTarget(DateBox->Text(), HourMinuteLists[kHourList]->Text(),
                       HourMinuteLists[kMinuteList]->Text());
}

Countdown ShownCountdown() {
    return ParseCountdown(CountdownLists[kHourList]->Text(), CountdownLists[kMinuteList]->Text(),
                          CountdownLists[kSecondList]->Text());
}

void StartClockTimer(DateTime now) {
    clockTimerStarted = now;
    WriteUnitProperty(MainWindow, ClockTimer, TimerIntervalMs, kTickMs);
}

void StartCountdownTimer() {
    WriteUnitProperty(MainWindow, CountdownTimer, TimerIntervalMs, kTickMs);
}

void StopTimers() {
    WriteUnitProperty(MainWindow, CountdownTimer, TimerIntervalMs, 0);
    WriteUnitProperty(MainWindow, ClockTimer, TimerIntervalMs, 0);
}

void ClockTimerTick() {
    const DateTime target = ShownTarget();
    const DateTime now = GetCurrentDateTime();
    ShowStatus(ClockTimeStatus(target, now));
    if (IsDue(target, clockTimerStarted, now)) PowerOff();
}

void CountdownTimerTick() {
    const Countdown left = OneSecondLess(ShownCountdown());
    ShowCountdown(left);
    ShowStatus(CountdownStatus(left));
    if (left == Countdown{}) PowerOff();
}
