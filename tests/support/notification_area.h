#pragma once

#include "base/handles.h"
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

// While it exists, the notification area takes no icon, as while the shell restarts or hangs.
// Shell_NotifyIcon hands its request to the first window of the taskbar's class that it finds,
// which is this newer one, and it refuses everything.
class RefusingNotificationArea {
public:
    RefusingNotificationArea() {
        static const ATOM windowClass = [] {
            const WNDCLASSW refusing = {.lpfnWndProc = Procedure,
                                        .hInstance = GetModuleHandleW(nullptr),
                                        .lpszClassName = L"Shell_TrayWnd"};
            return RegisterClassW(&refusing);
        }();
        window.reset(CreateWindowExW(0, MAKEINTATOM(windowClass), L"", WS_POPUP, 0, 0, 0, 0,
                                     nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
    }

private:
    static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_COPYDATA) return FALSE;
        return DefWindowProcW(handle, message, wParam, lParam);
    }

    UniqueWindow window;
};
