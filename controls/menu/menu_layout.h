// How large a menu window is, where its items lie, and where it goes on the screen.
#pragma once

#include <span>
#include <vector>

#include "controls/menu/menu.h"
#include "engine/drawing/geometry.h"

struct MenuLayout {
    Size size;
    std::vector<RectI> items;  // one for each; a hidden item lies under the item after it
};

MenuLayout LayOutMenu(std::span<const Ex_MenuItemInfo> items, int fixedWidth);

struct MenuPlace {
    Point corner;          // top left, on the screen
    bool flipped = false;  // opens to the left for want of room
};

// Right of and below the cursor, or on its other side where the work area ends.
MenuPlace PlaceRootMenu(Size size, Point cursor, const RectI& workArea);

// Beside the parent window, level with its `item`, which is in the parent's client coordinates.
MenuPlace PlaceSubmenu(Size size, const RectI& parent, const RectI& item, const RectI& workArea);
