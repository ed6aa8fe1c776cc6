#pragma once

#include <string>
#include <string_view>

#include "base/win32.h"

// Turns the window's input method off by taking its context away. Null when it had none.
HIMC Ex_ImeDetach(HWND window);
void Ex_ImeAttach(HWND window, HIMC context);

// The text that the user has just composed. Plain ASCII is left to WM_CHAR and gives nothing.
std::string Ex_ImeResultText(HWND window);

// Whether any byte lies beyond ASCII, as the first of every double-byte character does, and the
// single byte of the euro sign.
bool Ex_HasHighByte(std::string_view text);
