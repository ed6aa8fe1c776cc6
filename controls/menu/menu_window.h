// A root menu and its open submenus are a cascade of windows, each owned by the one before it and
// tied to the others by the properties in engine/window/popup.h. Each runs a modal loop of its own.
#pragma once

#include <optional>

#include "base/win32.h"
#include "controls/menu/menu.h"

// Returns when the window has closed. The owner of a submenu is its parent menu window, whose focus
// element it opens beside; without one it is not shown. `at` is as for Ex_Menu::Popup. The
// definition is a copy, since the menu may be changed or destroyed while it shows.
void Ex_ShowMenuWindow(HWND owner, MenuLevel level, MenuDefinition menu, Point at = {});

// A white sheet with a soft edge, and a tinted band behind the icons.
void Ex_PaintMenuBackground(HWND menuWindow, Gdiplus::Graphics& graphics, Size size);

// The background colour of the window that the whole cascade belongs to.
COLORREF MenuOwnerColor(HWND menuWindow);

// The window's element at a point of the screen, or else under the cursor.
Ex_Element* Ex_ElementAtPoint(HWND window, std::optional<Point> point = {});
