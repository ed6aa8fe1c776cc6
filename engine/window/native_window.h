// Small conveniences for a plain HWND.
#pragma once

#include <string>

#include "base/win32.h"
#include "engine/drawing/geometry.h"

// The screen without the taskbar, or all of it when the system does not tell.
RectI Ex_GetWorkArea();

// Screen coordinates.
RectI WindowBounds(HWND window);
Point CursorPosition();

// Whether the key was down when the current message was sent.
bool IsHeld(int virtualKey);

enum class StyleWord { Normal = GWL_STYLE, Extended = GWL_EXSTYLE };

// Whether any of the bits is set.
bool Ex_HasWindowStyle(HWND window, DWORD bits, StyleWord word = StyleWord::Normal);
// These write only what differs, since every write causes WM_STYLECHANGED.
void Ex_SetWindowStyle(HWND window, DWORD bits, StyleWord word = StyleWord::Normal);
void Ex_ClearWindowStyle(HWND window, DWORD bits, StyleWord word = StyleWord::Normal);

std::string Ex_GetWindowTitle(HWND window);

// The window's own icon, or else its class's; `size` is ICON_SMALL or ICON_BIG.
HICON Ex_GetWindowIcon(HWND window, WPARAM size);

bool Ex_MakeTopmost(HWND window);
void Ex_TakeKeyboardFocus(HWND window);
bool Ex_TrackMouseLeave(HWND window);
void Ex_StartTimer(HWND window, UINT_PTR id, int milliseconds, TIMERPROC routine = nullptr);
