#pragma once

#include "base/win32.h"

// Does something to the icon that a unit's window has in the notification area. NIM_MODIFY changes
// nothing, and so merely tells whether the icon is there.
inline bool TouchTrayIcon(HWND unit, DWORD action) {
    NOTIFYICONDATAW data = {.cbSize = sizeof data, .hWnd = unit, .uID = HandleToUlong(unit)};
    return Shell_NotifyIconW(action, &data) != FALSE;
}

inline bool IsInNotificationArea(HWND unit) {
    return TouchTrayIcon(unit, NIM_MODIFY);
}

// What the taskbar sends when the mouse does something over the icon.
inline void SendTrayMouseMessage(HWND unit, UINT mouseMessage) {
    SendMessageW(unit, 0x8064, HandleToUlong(unit), mouseMessage);
}
