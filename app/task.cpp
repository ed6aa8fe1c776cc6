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

DateTime keptTarget;
Countdown countdownLeft;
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

// A question lets messages through, so the controls may show something else by the answer.
void KeepClockTime(DateTime target) {
    keptTarget = target;
    if (ShownTarget() == target) return;
    DateBox->Text(FormatValueAsText(MidnightOf(target)));
    HourMinuteLists[kHourList]->CurSel(HourOf(target) + 1);
    HourMinuteLists[kMinuteList]->CurSel(MinuteOf(target) + 1);
}

void KeepCountdown(Countdown length) {
    countdownLeft = length;
    if (ShownCountdown() != length) ShowCountdown(length);
}

DateTime KeptTarget() {
    return keptTarget;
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
    const DateTime now = GetCurrentDateTime();
    ShowStatus(ClockTimeStatus(keptTarget, now));
    if (IsDue(keptTarget, clockTimerStarted, now)) PowerOff();
}

void CountdownTimerTick() {
    const Countdown left = countdownLeft = OneSecondLess(countdownLeft);
    ShowCountdown(left);
    ShowStatus(CountdownStatus(left));
    if (left == Countdown{}) PowerOff();
}

void NoteSessionEnd(bool ending) {
    if (!ending && std::exchange(powerOffUnderway, false)) ShowStatus(kPowerOffFailedStatus);
}
