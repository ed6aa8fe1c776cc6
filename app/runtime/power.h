#pragma once

#include <functional>

#include "base/win32.h"

enum class PowerAction { PowerOff = 1, Restart = 2, LogOff = 3, Suspend = 4, Hibernate = 5 };

// Enables the shutdown privilege where the action takes it, and asks the system. Unless forced,
// other programs get the chance to object. False when the request was not accepted.
bool SystemPowerAction(PowerAction kind, bool force = false);

// The flags of ExitWindowsEx for one of the three actions that end the user's session, on the NT
// line of Windows or on one before it.
UINT ExitWindowsFlags(PowerAction kind, bool force, bool ntLine);

// The last step of SystemPowerAction, the one that cannot be taken back.
using PowerRequest = std::function<bool(PowerAction kind, bool force)>;

// Puts another request in its place and returns the one that was there.
PowerRequest ReplacePowerRequest(PowerRequest request);
