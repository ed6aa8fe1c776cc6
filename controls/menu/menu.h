#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/lifetime.h"
#include "base/win32.h"
#include "engine/drawing/color.h"
#include "engine/drawing/geometry.h"
#include "engine/drawing/text.h"
#include "engine/window/window.h"

class Ex_Menu;

enum class MenuItemState {
    Disabled = -1,
    Normal = 0,
    Checked = 4,  // shows a tick in place of its icon
    Hidden = 5,   // takes no room
};

enum class MenuItemKind { Command, Separator, Submenu };

struct MenuItemOptions {
    Bytes icon;  // an image file, of which the middle 20 by 20 pixels show
    MenuItemState state = MenuItemState::Normal;
    MenuItemKind itemKind = MenuItemKind::Command;
    bool notify = false;  // a command sends WM_COMMAND to the owner instead of calling `routine`
    UINT command = 0;     // the wParam of that WM_COMMAND
    std::function<void()> routine;
    Watched<const Ex_Menu> submenu;  // what a submenu item opens, from Ex_Menu::Watch
    Argb textColor = kDefaultTextColor;
    Glow textEffect = Glow::None;
    Argb effectColor;
    Argb hotColor;  // none: the background colour of the owner window
};

struct Ex_MenuItemInfo : MenuItemOptions {
    std::wstring text;  // the character after "&" is the mnemonic
};

enum class MenuLevel { Submenu, Root };

// Runs when the menu's window has been built, before it is shown.
using MenuPopupRoutine = std::function<void(HWND menuWindow, MenuLevel)>;

// All that a menu window is built from.
struct MenuDefinition {
    std::vector<Ex_MenuItemInfo> items;
    int fixedWidth = 0;
    MenuPopupRoutine onPopup;
    PaintRoutine painter;
    Argb menuColor;
};

// A popup menu as data. Every showing builds a window from a copy, so a change takes effect the
// next time. Items count from 1; for an item that does not exist, a query answers the normal state
// or nothing, and a change is ignored.
class Ex_Menu {
public:
    Ex_Menu() { lifetime.Begin(); }

    Watched<const Ex_Menu> Watch() const { return lifetime.Watch(*this); }

    // Shows the menu with its top left corner at the screen point, or at the cursor for (0, 0), and
    // returns when it has closed. The owner's element under the cursor gets the focus, and with it
    // the WM_COMMAND of the chosen item, whose lParam names that element.
    void Popup(HWND owner, Point at = {}) const;
    // Shows the menu beside the active item of a menu window, and returns when it has closed.
    void ShowAsSubmenu(HWND parentMenu) const;

    void AddItem(std::string_view text, MenuItemOptions options = {});
    bool DeleteItem(int index);
    void ClearItems() { definition.items.clear(); }
    bool IsValidIndex(int index) const;

    MenuItemState ItemState(int index) const;
    void ItemState(int index, MenuItemState value);
    std::string ItemText(int index) const;
    void ItemText(int index, std::string_view value);
    std::wstring ItemTextW(int index) const;
    void ItemTextW(int index, std::wstring value);
    Bytes ItemIcon(int index) const;
    void ItemIcon(int index, Bytes value);

    // Tints the icon band, and becomes the hot colour of the present items that have none.
    void MenuColor(Argb color);
    // 0 fits the window to the widest text; no fixed width shows narrower than 50 pixels.
    void SetFixedWidth(int width) { definition.fixedWidth = width; }
    void SetPopupHandler(MenuPopupRoutine routine) { definition.onPopup = std::move(routine); }
    // Draws the window's background in place of Ex_PaintMenuBackground.
    void SetPainter(PaintRoutine routine) { definition.painter = std::move(routine); }

private:
    Lifetime lifetime;
    MenuDefinition definition;
};

// The context menu of all edit boxes, filled by Ex_Startup: cut, copy, paste, a separator and
// select all. Their commands are the letters that do the same with Ctrl: 'X', 'C', 'V' and 'A'.
inline Ex_Menu Ex_EditContextMenu;
