#pragma once

#include "controls/menu/menu.h"
#include "engine/drawing/string_format.h"
#include "engine/tree/element.h"

// Decoded at its first use, and kept for as long as the process runs.
Gdiplus::Bitmap* Ex_MenuTickPicture();

// One item in a menu window. The item whose submenu is open holds that window's focus, which keeps
// it hot while the mouse is elsewhere.
class Ex_MenuItem : public Ex_Element {
public:
    Ex_Element* Create(HWND menuWindow, const RectI& bounds, Ex_MenuItemInfo info,
                       bool shown = true);

    // A new record shows when the item is next drawn.
    const Ex_MenuItemInfo& Item() const { return item; }
    void Item(Ex_MenuItemInfo value) { item = std::move(value); }

protected:
    LRESULT ElementProc(const Message& message) override;

private:
    enum class Look { Normal, Hot };

    // menu_item.cpp
    void OnCreate();
    void OnDestroy();
    void OnMouseEnter();
    void OnTimer();
    void OnClick();
    void RunCommand();
    void UpdateSubmenu(bool immediate = false);
    void OpenSubmenu();

    // menu_item_paint.cpp
    void DrawState(Look look);
    void PaintEntry(const Ex_PaintContext& paint, bool hot) const;
    void PaintText(const Ex_PaintContext& paint, Argb color) const;
    void PaintIcon(Gdiplus::Graphics& graphics) const;

    bool IsSubmenu() const { return item.itemKind == MenuItemKind::Submenu; }

    Ex_MenuItemInfo item;
    Ex_StringFormat stringFormat;
};
