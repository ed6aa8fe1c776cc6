#include "app/task.h"

#include <utility>

#include "app/globals.h"
#include "app/runtime/power.h"
#include "app/runtime/unit_properties.h"
#include "app/status_line.h"
#include "app/window_definitions.h"
#include "base/conversions.h"

namespace {

constexpr int kTickMs = 1000;

DateTime clockTimerStarted;
// Whether the system has accepted the task's power-off and is carrying it out.
bool powerOffUnderway = false;

void ShowCountdown(Countdown left) {
    CountdownLists[kHourList]->Text(FormatValueAsText(left.hours));
    CountdownLists[kMinuteList]->Text(FormatValueAsText(left.minutes));
    CountdownLists[kSecondList]->Text(FormatValueAsText(left.seconds));
}

// Asks once, and without force: a program with unsaved work may still object.
void PowerOff() {
    StopTask();
    powerOffUnderway = SystemPowerAction(PowerAction::PowerOff);
    if (!powerOffUnderway) ShowStatus(kPowerOffFailedStatus);
}

bool StartTicking(const TimerDefinition& timer) {
    WriteUnitProperty(MainWindow, timer, TimerIntervalMs, kTickMs);
    return ReadUnitProperty(MainWindow, timer, TimerIntervalMs) == kTickMs;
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

bool StartClockTimer(DateTime now) {
    clockTimerStarted = now;
    return StartTicking(ClockTimer);
}

bool StartCountdownTimer() {
    return StartTicking(CountdownTimer);
}

void StopTask() {
    powerOffUnderway = false;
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

void NoteSessionEnd(bool ending) {
    if (!ending && std::exchange(powerOffUnderway, false)) ShowStatus(kPowerOffFailedStatus);
}
