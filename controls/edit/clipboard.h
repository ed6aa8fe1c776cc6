// The system's clipboard, which holds the text as UTF-16.
#pragma once

#include <string>
#include <string_view>

#include "base/win32.h"

// Empty when there is no text, or while another program has the clipboard open. A character that
// the code page lacks becomes "?".
std::string ClipboardText(HWND window);

bool SetClipboardText(HWND window, std::string_view text);
