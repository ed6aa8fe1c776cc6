// The engine's own short-lived windows: message boxes, drop-down lists and menus.
#pragma once

#include <optional>
#include <string_view>

#include "base/handles.h"
#include "base/window_property.h"
#include "engine/startup.h"
#include "engine/tree/messages.h"

enum class PopupKind { None, Menu, DropDown, MessageBox };

constexpr WindowProperty<PopupKind> kPopupKind{L"Ex_Wnd_Flags"};

// Of menu windows. Elements are kept as their Id, which Ex_Window::FindElement turns back.
constexpr WindowProperty<HWND> kRootMenu{L"Ri_ZeriraZE_Host"};
constexpr WindowProperty<HWND> kOpenSubmenu{L"Ri_ZeriraZE_Sub"};
constexpr WindowProperty<UINT_PTR> kActiveMenuItem{L"Ri_ZeriraZE_Act"};
constexpr WindowProperty<UINT_PTR> kMenuTarget{L"Ri_ZeriraZE_Event"};
constexpr WindowProperty<std::uint32_t> kMenuColor{L"Ri_ZeriraZE_pWnd"};

// Of message boxes.
constexpr WindowProperty<UINT> kMessageBoxIcon{L"Ri_ZeriraZE_MsgBox"};

struct PopupOptions {
    std::optional<int> x;  // absent: centred in the work area
    std::optional<int> y;
    int width = 380;
    int height = 250;
    std::string_view className = kEngineWindowClass;
    DWORD style = WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;
    DWORD exStyle = 0;
    bool show = false;
};

// Null when the window cannot be created.
UniqueWindow Ex_CreatePopupWindow(HWND owner, std::string_view title,
                                  const PopupOptions& options = {});

// Esc, which closes every kind of popup.
bool Ex_IsCloseKey(const Message& message);

// The message hook of every popup's host. It closes the popup on Esc, and a menu or drop-down list
// also when it is deactivated; it turns a menu's keys into mnemonics and in the end removes the
// properties. It always answers kUnhandled.
LRESULT Ex_PopupHook(HWND window, const Message& message);
