#include "engine/window/native_window.h"

#include <array>

#include "base/code_page.h"
#include "base/one_based.h"

namespace {

DWORD StyleOf(HWND window, StyleWord word) {
    return static_cast<DWORD>(GetWindowLongW(window, static_cast<int>(word)));
}

void ChangeStyle(HWND window, StyleWord word, DWORD set, DWORD clear) {
    const DWORD current = StyleOf(window, word);
    const DWORD wanted = (current | set) & ~clear;
    if (wanted != current)
        SetWindowLongW(window, static_cast<int>(word), static_cast<LONG>(wanted));
}

}  // namespace

RectI Ex_GetWorkArea() {
    RECT area{};
    if (SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) return Ex_RectToXywh(area);
    // The whole screen, where the system does not say how much of it the taskbar takes.
    return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

RectI WindowBounds(HWND window) {
    RECT bounds{};
    GetWindowRect(window, &bounds);
    return Ex_RectToXywh(bounds);
}

Point CursorPosition() {
    POINT position{};
    GetCursorPos(&position);
    return {position.x, position.y};
}

bool IsHeld(int virtualKey) {
    return GetKeyState(virtualKey) < 0;
}

bool Ex_HasWindowStyle(HWND window, DWORD bits, StyleWord word) {
    return (StyleOf(window, word) & bits) != 0;
}

void Ex_SetWindowStyle(HWND window, DWORD bits, StyleWord word) {
    ChangeStyle(window, word, bits, 0);
}

void Ex_ClearWindowStyle(HWND window, DWORD bits, StyleWord word) {
    ChangeStyle(window, word, 0, bits);
}

std::string Ex_GetWindowTitle(HWND window) {
    std::array<wchar_t, 512> title{};
    GetWindowTextW(window, title.data(), CountOf(title));
    return Ex_WideToAnsi(title.data());
}

HICON Ex_GetWindowIcon(HWND window, WPARAM size) {
    if (const LRESULT own = SendMessageW(window, WM_GETICON, size, 0)) {
        return reinterpret_cast<HICON>(own);
    }
    return reinterpret_cast<HICON>(
        GetClassLongPtrW(window, size == ICON_BIG ? GCLP_HICON : GCLP_HICONSM));
}

bool Ex_MakeTopmost(HWND window) {
    return SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE) != FALSE;
}

void Ex_TakeKeyboardFocus(HWND window) {
    const HWND holder = GetFocus();
    if (holder == window) return;
    if (holder) SendMessageW(holder, WM_KILLFOCUS, 0, 0);
    SetFocus(window);
}

bool Ex_TrackMouseLeave(HWND window) {
    TRACKMOUSEEVENT request{.cbSize = sizeof request, .dwFlags = TME_LEAVE, .hwndTrack = window};
    return TrackMouseEvent(&request) != FALSE;
}

void Ex_StartTimer(HWND window, UINT_PTR id, int milliseconds, TIMERPROC routine) {
    SetTimer(window, id, static_cast<UINT>(milliseconds), routine);
}
