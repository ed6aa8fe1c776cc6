#include "controls/menu/menu.h"

#include "base/code_page.h"
#include "base/one_based.h"
#include "controls/menu/menu_window.h"

void Ex_Menu::Popup(HWND owner, Point at) const {
    Ex_ShowMenuWindow(owner, MenuLevel::Root, definition, at);
}

void Ex_Menu::ShowAsSubmenu(HWND parentMenu) const {
    Ex_ShowMenuWindow(parentMenu, MenuLevel::Submenu, definition);
}

void Ex_Menu::AddItem(std::string_view text, MenuItemOptions options) {
    definition.items.push_back({std::move(options), Ex_AnsiToWide(text)});
}

bool Ex_Menu::DeleteItem(int index) {
    return EraseItemAt(definition.items, index);
}

bool Ex_Menu::IsValidIndex(int index) const {
    return ItemAt(definition.items, index) != nullptr;
}

MenuItemState Ex_Menu::ItemState(int index) const {
    const auto* item = ItemAt(definition.items, index);
    return item ? item->state : MenuItemState::Normal;
}

void Ex_Menu::ItemState(int index, MenuItemState value) {
    if (auto* item = ItemAt(definition.items, index)) item->state = value;
}

std::string Ex_Menu::ItemText(int index) const {
    return Ex_WideToAnsi(ItemTextW(index));
}

void Ex_Menu::ItemText(int index, std::string_view value) {
    ItemTextW(index, Ex_AnsiToWide(value));
}

std::wstring Ex_Menu::ItemTextW(int index) const {
    const auto* item = ItemAt(definition.items, index);
    return item ? item->text : std::wstring();
}

void Ex_Menu::ItemTextW(int index, std::wstring value) {
    if (auto* item = ItemAt(definition.items, index)) item->text = std::move(value);
}

Bytes Ex_Menu::ItemIcon(int index) const {
    const auto* item = ItemAt(definition.items, index);
    return item ? item->icon : Bytes();
}

void Ex_Menu::ItemIcon(int index, Bytes value) {
    if (auto* item = ItemAt(definition.items, index)) item->icon = std::move(value);
}

void Ex_Menu::MenuColor(Argb color) {
    definition.menuColor = color;
    for (Ex_MenuItemInfo& item : definition.items) {
        if (!item.hotColor) item.hotColor = color;
    }
}
