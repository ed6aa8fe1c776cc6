// The shutdown task. From the user's confirmation on, it keeps what the question named, and the
// controls only show it: nothing that they show afterwards moves the power-off.
#pragma once

#include "app/schedule.h"

// What the controls show, for the question.
DateTime ShownTarget();
Countdown ShownCountdown();

// What the user agreed to, which the next start waits for.
void KeepClockTime(DateTime target);
void KeepCountdown(Countdown length);
DateTime KeptTarget();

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
