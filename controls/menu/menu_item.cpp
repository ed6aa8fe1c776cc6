#include "controls/menu/menu_item.h"

#include "base/code_page.h"
#include "controls/menu/menu_window.h"
#include "engine/window/native_window.h"
#include "engine/window/popup.h"

namespace {

constexpr int kRestMilliseconds = 500;    // on an item, before submenus open or close
constexpr int kSwitchMilliseconds = 300;  // between one submenu closing and the next opening

// Draws the item as it looks without the mouse on it.
void Settle(Ex_Element* item) {
    Ex_Dispatch(item, {EXM_MOUSELEAVE});
}

// Makes the item, or none, the one that stays hot.
void KeepHot(Ex_Window& host, Ex_Element* item) {
    Ex_Element* previous = host.Focus();
    host.Focus(item);
    Settle(previous);
    Settle(item);
}

bool IsUnderCursor(HWND window) {
    const Point cursor = CursorPosition();
    return WindowFromPoint({cursor.x, cursor.y}) == window;
}

void CloseSubmenu(HWND parent, HWND submenu) {
    // The parent is activated first: were it left to the system, the whole cascade might close.
    SetForegroundWindow(parent);
    kOpenSubmenu.Set(parent, nullptr);
    PostMessageW(submenu, WM_CLOSE, 0, 0);
}

}  // namespace

Ex_Element* Ex_MenuItem::Create(HWND menuWindow, const RectI& bounds, Ex_MenuItemInfo info,
                                bool shown) {
    if (Handle()) return this;

    item = std::move(info);
    stringFormat =
        SingleLineFormat(Gdiplus::StringTrimmingEllipsisCharacter, Gdiplus::HotkeyPrefixShow);
    return CreateElement(menuWindow, bounds, {.kind = EXK_MENUITEM, .visible = shown});
}

LRESULT Ex_MenuItem::ElementProc(const Message& message) {
    switch (message.id) {
        case WM_CREATE: OnCreate(); break;
        case WM_DESTROY: OnDestroy(); break;
        case EXM_MOUSEENTER: OnMouseEnter(); break;
        case EXM_MOUSELEAVE: DrawState(Look::Normal); break;
        case WM_TIMER: OnTimer(); break;
        case EXM_CLICK: OnClick(); break;
        default: break;
    }
    return kUnhandled;
}

void Ex_MenuItem::OnCreate() {
    Ex_RegisterMnemonic(*this, Ex_WideToAnsi(item.text));
    DrawState(Look::Normal);
}

void Ex_MenuItem::OnDestroy() {
    item = {};
    stringFormat.Delete();
}

void Ex_MenuItem::OnMouseEnter() {
    KeepHot(*Host(), nullptr);
    DrawState(Look::Hot);
    StartTimer(kRestMilliseconds);
}

void Ex_MenuItem::OnTimer() {
    StopTimer();
    UpdateSubmenu();
}

void Ex_MenuItem::OnClick() {
    switch (item.itemKind) {
        case MenuItemKind::Command: return RunCommand();
        case MenuItemKind::Separator: return;
        case MenuItemKind::Submenu:
            // After a mnemonic the mouse may be on another item.
            if (Host()->Hover() != this) Settle(Host()->Hover());
            Host()->Hover(this);
            return UpdateSubmenu(true);
    }
}

void Ex_MenuItem::RunCommand() {
    // Read first, because whatever the owner does on being activated may destroy the menu.
    const Ex_MenuItemInfo chosen = item;
    const HWND root = kRootMenu.Get(Hwnd());
    const HWND owner = GetParent(root);
    const UINT_PTR target = kMenuTarget.Get(root);

    ShowWindow(Hwnd(), SW_HIDE);
    SetForegroundWindow(owner);
    PostMessageW(root, WM_CLOSE, 0, 0);
    if (chosen.notify) {
        SendMessageW(owner, WM_COMMAND, chosen.command, static_cast<LPARAM>(target));
    } else {
        Raise(chosen.routine);
    }
}

// Closes the submenu that the mouse has left, and opens this item's: at once, or at the next tick.
void Ex_MenuItem::UpdateSubmenu(bool immediate) {
    const HWND submenu = kOpenSubmenu.Get(Hwnd());
    if (!IsWindow(submenu)) return OpenSubmenu();

    Ex_Element* active = Host()->FindElement(kActiveMenuItem.Get(Hwnd()));
    if (IsUnderCursor(submenu) || Ex_ElementAtPoint(Hwnd()) == active) {
        return KeepHot(*Host(), active);
    }

    const auto alive = Watch();
    CloseSubmenu(Hwnd(), submenu);
    if (!alive) return;
    if (immediate) {
        OpenSubmenu();
    } else {
        StartTimer(kSwitchMilliseconds);
    }
}

// Returns when the submenu has closed.
void Ex_MenuItem::OpenSubmenu() {
    if (Host()->Hover() != this || !IsSubmenu() || !item.submenu) return;

    KeepHot(*Host(), this);
    kActiveMenuItem.Set(Hwnd(), Id());
    item.submenu->ShowAsSubmenu(Hwnd());
}
