// The program's two windows, and the units of the main one.
#pragma once

#include "app/runtime/window_definition.h"

extern const WindowDefinition MainWindow;
extern const TimerDefinition ClockTimer;
extern const TimerDefinition CountdownTimer;
extern const TrayIconDefinition TrayIcon;

extern const WindowDefinition SkinWindow;
