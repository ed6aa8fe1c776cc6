// The bare window of a menu or a drop-down popup. It floats over all others, has no frame, caption
// or taskbar button, and is neither moved nor sized by the user.
#pragma once

#include <optional>
#include <string_view>

#include "base/handles.h"
#include "engine/window/window.h"

// Not yet shown; `bounds` are screen coordinates. Null when the window cannot be created.
UniqueWindow CreateFloatingWindow(HWND owner, std::string_view title, const RectI& bounds);

struct FloatingLook {
    PaintRoutine painter;  // draws all that is behind the elements
    std::optional<COLORREF> bkColor;
    int alpha = kOpaque;
};

bool AttachFloatingWindow(Ex_Window& host, HWND window, const FloatingLook& look);
