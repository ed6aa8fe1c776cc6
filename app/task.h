// The running shutdown task. What it waits for is what the main window shows, and nothing else:
// the controls are disabled from the user's confirmation on.
#pragma once

#include "app/schedule.h"

DateTime ShownTarget();
Countdown ShownCountdown();

// False when the system does not start the timer, and so the task.
[[nodiscard]] bool StartClockTimer(DateTime now);
[[nodiscard]] bool StartCountdownTimer();
// Stops both timers, and forgets a power-off that the system may still be carrying out.
void StopTask();

// Each rewrites the status line and, when the moment has come, powers the computer off.
void ClockTimerTick();
void CountdownTimerTick();

// The system accepts a power-off before the other programs have agreed. When one of them holds it
// up and the user cancels, the power-off has failed. The end of a session that the task did not
// ask for changes nothing.
void NoteSessionEnd(bool ending);
