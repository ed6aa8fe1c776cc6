// What the program remembers, in "config.ini" beside it. A setting that cannot be written is
// simply not remembered.
#pragma once

#include <string>

#include "base/win32.h"

constexpr COLORREF kDefaultSkinColor = RGB(78, 169, 233);

// The file may hold any other number too.
enum class MinimizeChoice { Ask = 0, Taskbar = 1, NotificationArea = 2 };

std::wstring SettingsFile();

// Black when the setting is not a number.
COLORREF ReadSkinColor();
void WriteSkinColor(COLORREF color);

MinimizeChoice ReadMinimizeChoice();
void WriteMinimizeChoice(MinimizeChoice choice);
