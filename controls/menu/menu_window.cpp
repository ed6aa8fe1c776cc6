#include "controls/menu/menu_window.h"

#include <array>
#include <vector>

#include "base/message_loop.h"
#include "controls/floating_window.h"
#include "controls/menu/menu_item.h"
#include "controls/menu/menu_layout.h"
#include "engine/drawing/shapes.h"
#include "engine/window/native_window.h"
#include "engine/window/popup.h"

namespace {

constexpr std::string_view kTitle = "Ri_ZeriraZE_Menu";
constexpr int kWindowAlpha = 240;
constexpr int kWipeMilliseconds = 100;

struct Ring {
    int inset;
    int arc;
    int alpha;
};

// From the outline of the sheet outwards.
constexpr std::array<Ring, 4> kEdgeRings{{{6, 4, 125}, {5, 7, 35}, {4, 10, 15}, {3, 13, 5}}};
constexpr Argb kSheetColor = White(234);

constexpr int kBandMargin = 8;
constexpr int kBandWidth = 24;
constexpr int kBandArc = 3;
constexpr int kBandAlpha = 102;
constexpr int kBandOutlineAlpha = 51;

std::optional<MenuPlace> ChoosePlace(HWND owner, MenuLevel level, Size size, Point at) {
    if (level == MenuLevel::Root) {
        if (at != Point{}) return MenuPlace{at};
        return PlaceRootMenu(size, CursorPosition(), Ex_GetWorkArea());
    }

    const Ex_Window* parent = Ex_WindowFromHwnd(owner);
    if (!parent || !parent->Focus()) return {};
    return PlaceSubmenu(size, WindowBounds(owner), Trunc(parent->Focus()->Rect()),
                        Ex_GetWorkArea());
}

void BeginCascade(HWND root, HWND owner) {
    kRootMenu.Set(root, root);
    if (!owner) return;

    // The owner hands WM_COMMAND to its focus element.
    const Ex_Element* target = Ex_ElementAtPoint(owner);
    kMenuTarget.Set(root, target ? target->Id() : 0);
    SendMessageW(owner, EXM_SETFOCUS, 0, ElementParam(target));
}

void JoinCascade(HWND submenu, HWND parent) {
    kRootMenu.Set(submenu, kRootMenu.Get(parent));
    kOpenSubmenu.Set(parent, submenu);
}

bool AttachHost(Ex_Window& host, HWND window, const MenuDefinition& menu) {
    kMenuColor.Set(window, menu.menuColor.value);
    const FloatingLook look{.painter = menu.painter ? menu.painter : Ex_PaintMenuBackground,
                            .bkColor = Ex_ArgbToColor(menu.menuColor),
                            .alpha = kWindowAlpha};
    if (!AttachFloatingWindow(host, window, look)) return false;
    host.SetMessageHook(Ex_PopupHook);
    return true;
}

std::vector<Ex_MenuItem> CreateItems(HWND window, std::span<const Ex_MenuItemInfo> items,
                                     std::span<const RectI> rects) {
    std::vector<Ex_MenuItem> elements(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        elements[i].Create(window, rects[i], items[i], items[i].state != MenuItemState::Hidden);
        if (items[i].state == MenuItemState::Disabled) elements[i].Disabled(true);
    }
    return elements;
}

// A submenu grows out of its parent and withdraws into it.
void Reveal(Ex_Window& host, MenuLevel level, bool flipped) {
    using enum WindowEffect;
    if (level == MenuLevel::Root) return host.ShowAnimated(None);

    host.SetCloseEffect(flipped ? WipeFromLeft : WipeFromRight);
    host.ShowAnimated(flipped ? WipeFromRight : WipeFromLeft, kWipeMilliseconds);
}

}  // namespace

void Ex_ShowMenuWindow(HWND owner, MenuLevel level, MenuDefinition menu, Point at) {
    const MenuLayout layout = LayOutMenu(menu.items, menu.fixedWidth);
    const std::optional<MenuPlace> place = ChoosePlace(owner, level, layout.size, at);
    if (!place) return;

    // These outlast the window, which is still there when WM_QUIT has ended the loop.
    Ex_Window host;
    std::vector<Ex_MenuItem> elements;

    const RectI bounds{place->corner.x, place->corner.y, layout.size.width, layout.size.height};
    const UniqueWindow owned = CreateFloatingWindow(owner, kTitle, bounds);
    const HWND window = owned.get();
    if (!window) return;
    kPopupKind.Set(window, PopupKind::Menu);
    if (level == MenuLevel::Root) {
        BeginCascade(window, owner);
    } else {
        JoinCascade(window, owner);
    }

    if (!AttachHost(host, window, menu)) return;
    elements = CreateItems(window, menu.items, layout.items);
    Raise(menu.onPopup, window, level);
    if (!host.Hwnd()) return;

    Reveal(host, level, place->flipped);
    SetForegroundWindow(window);
    RunModalLoop(window);
}

void Ex_PaintMenuBackground(HWND menuWindow, Gdiplus::Graphics& graphics, Size size) {
    const RectI whole = AtOrigin(size);
    const Ring& outline = kEdgeRings.front();
    graphics.Clear(White(0));
    Ex_FillRoundRect(graphics, Inset(whole, outline.inset), outline.arc, kSheetColor);
    for (const Ring& ring : kEdgeRings) {
        Ex_DrawRoundRect(graphics, Inset(whole, ring.inset), ring.arc, Black(ring.alpha));
    }

    const Argb menuColor{kMenuColor.Get(menuWindow)};
    const COLORREF tint = menuColor ? Ex_ArgbToColor(menuColor) : MenuOwnerColor(menuWindow);
    const RectI band{kBandMargin, kBandMargin, kBandWidth, size.height - 2 * kBandMargin};
    Ex_FillRoundRect(graphics, band, kBandArc, Ex_ColorToArgb(tint, kBandAlpha));
    Ex_DrawRoundRect(graphics, band, kBandArc, Ex_ColorToArgb(tint, kBandOutlineAlpha));
}

COLORREF MenuOwnerColor(HWND menuWindow) {
    const Ex_Window* owner = Ex_WindowFromHwnd(GetParent(kRootMenu.Get(menuWindow)));
    return owner ? owner->BkColor() : GetSysColor(COLOR_HIGHLIGHT);
}

Ex_Element* Ex_ElementAtPoint(HWND window, std::optional<Point> point) {
    const Ex_Window* host = Ex_WindowFromHwnd(window);
    if (!host) return nullptr;

    const Point onScreen = point.value_or(CursorPosition());
    const RectI bounds = WindowBounds(window);
    return Ex_HitTest(host->LastElement(), {onScreen.x - bounds.x, onScreen.y - bounds.y});
}
