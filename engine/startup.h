// What all of the engine's windows share. It is set up once and lasts as long as the process.
#pragma once

#include <optional>
#include <string_view>

#include "base/win32.h"
#include "engine/drawing/image.h"

constexpr std::string_view kEngineWindowClass = "Ri_ZeriraZE";

inline ULONG_PTR Ex_GdiplusToken = 0;
inline int Ex_OsMajorVersion = 0;
inline HCURSOR Ex_DefaultCursor = nullptr;
inline HICON Ex_ClassIcon = nullptr;
inline BitmapPtr Ex_CaptionButtonSprite;

// Starts GDI+ and makes the above, the default font and the window class. A step that fails leaves
// its part null.
void Ex_InitEngine();

void Ex_GetOsMajorVersion();

void Ex_SetDefaultCursor(HCURSOR cursor);
void Ex_SetDefaultCursor(LPCWSTR systemCursor);

struct WindowClassOptions {
    std::string_view name = kEngineWindowClass;
    UINT style = CS_DBLCLKS;
    std::optional<HICON> icon;  // absent: the program's icon resource 129, if it has one
    HCURSOR cursor = Ex_DefaultCursor;
    WNDPROC procedure = DefWindowProcW;
};

void Ex_RegisterWindowClass(const WindowClassOptions& options = {});
