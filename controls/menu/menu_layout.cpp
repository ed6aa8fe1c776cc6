#include "controls/menu/menu_layout.h"

#include <algorithm>

#include "base/handles.h"
#include "base/one_based.h"

namespace {

constexpr int kMargin = 8;  // between the window's edges and its items
constexpr int kItemHeight = 22;
constexpr int kSeparatorHeight = 3;
constexpr int kSeparatorLeft = 33;
constexpr int kSeparatorRight = 7;
constexpr int kWidthBesideText = 50;
constexpr int kWidthForArrows = 15;

constexpr int kSoftEdge = 5;  // the faint rim of the window, which may leave the work area
constexpr int kSubmenuOverlap = 10;
constexpr int kSubmenuOverhang = 7;  // above its item, or below it when it opens upwards

int TextWidth(HDC dc, const std::wstring& text) {
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), CountOf(text), &extent);
    return extent.cx;
}

int FittingWidth(std::span<const Ex_MenuItemInfo> items) {
    const WindowDc screen = DcOf(nullptr);
    int width = 0;
    bool hasArrows = false;
    for (const Ex_MenuItemInfo& item : items) {
        if (item.state == MenuItemState::Hidden || item.itemKind == MenuItemKind::Separator) {
            continue;
        }
        width = std::max(width, TextWidth(screen.get(), item.text) + kWidthBesideText);
        hasArrows |= item.itemKind == MenuItemKind::Submenu;
    }
    return hasArrows ? width + kWidthForArrows : width;
}

RectI ItemRect(MenuItemKind kind, int top, int windowWidth) {
    if (kind == MenuItemKind::Separator) {
        return {kSeparatorLeft, top, windowWidth - kSeparatorLeft - kSeparatorRight,
                kSeparatorHeight};
    }
    return {kMargin, top, windowWidth - 2 * kMargin, kItemHeight};
}

// Moves the corner to `otherwise`, in each direction in which the menu would leave the work area.
MenuPlace Place(Size size, Point preferred, Point otherwise, const RectI& workArea) {
    const bool flipped = preferred.x + size.width - kSoftEdge > workArea.Right();
    const bool upwards = preferred.y + size.height > workArea.Bottom();
    return {{flipped ? otherwise.x : preferred.x, upwards ? otherwise.y : preferred.y}, flipped};
}

}  // namespace

MenuLayout LayOutMenu(std::span<const Ex_MenuItemInfo> items, int fixedWidth) {
    const int width = fixedWidth ? std::max(fixedWidth, kWidthBesideText) : FittingWidth(items);

    std::vector<RectI> rects;
    int top = kMargin;
    for (const Ex_MenuItemInfo& item : items) {
        rects.push_back(ItemRect(item.itemKind, top, width));
        if (item.state != MenuItemState::Hidden) top = rects.back().Bottom();
    }
    return {{width, top + kMargin}, std::move(rects)};
}

MenuPlace PlaceRootMenu(Size size, Point cursor, const RectI& workArea) {
    return Place(size, cursor, {cursor.x - size.width, cursor.y - size.height + kSoftEdge},
                 workArea);
}

MenuPlace PlaceSubmenu(Size size, const RectI& parent, const RectI& item, const RectI& workArea) {
    const Point rightAndDown{parent.Right() - kSubmenuOverlap,
                             parent.y + item.y - kSubmenuOverhang};
    const Point leftAndUp{parent.x - size.width + kSubmenuOverlap,
                          parent.y + item.Bottom() - size.height + kSubmenuOverhang};
    return Place(size, rightAndDown, leftAndUp, workArea);
}
