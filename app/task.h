// The running shutdown task. What it waits for is what the main window shows, and nothing else:
// the controls are disabled from the user's confirmation on.
#pragma once

#include "app/schedule.h"

DateTime ShownTarget();
Countdown ShownCountdown();

void StartClockTimer(DateTime now);
void StartCountdownTimer();
void StopTimers();

// Each rewrites the status line and, when the moment has come, powers the computer off.
void ClockTimerTick();
void CountdownTimerTick();
