/*
 * Checks menus from their item data and layout arithmetic up to real popup windows. Popup runs its
 * own message loop and returns once the menu has closed, so a test cannot simply act after calling
 * it. Instead it hands Run a list of steps, each with a condition and an action, which are carried
 * out from inside that loop. Depth and OpenAt supply the conditions, and PointAt, ClickRow and
 * Type supply the input. Routines append a letter to chosen, which shows afterwards what was
 * picked.
 */
#include "controls/menu/menu.h"

#include <list>
#include <memory>
#include <vector>

#include "base/message_loop.h"
#include "controls/menu/menu_layout.h"
#include "engine/window/native_window.h"
#include "engine/window/popup.h"
#include "tests/support/host_fixture.h"

namespace {

using enum MenuItemKind;
using enum MenuItemState;

TEST(MenuItems, AreChangedByIndexAndABadIndexChangesNothing) {
    Ex_Menu menu;
    menu.AddItem("剪切(&T)", {.icon = {1, 2}, .state = Checked});
    menu.AddItem("second");
    // Indexes count from 1, so with two items these are the nearest bad ones on both sides.
    // Reading through them gives Normal or an empty value.
    for (const int bad : {-1, 0, 3}) {
        menu.ItemState(bad, Hidden);
        menu.ItemText(bad, "x");
        menu.ItemIcon(bad, {9});
        EXPECT_FALSE(menu.DeleteItem(bad) || menu.IsValidIndex(bad));
        EXPECT_EQ(menu.ItemState(bad), Normal);
        EXPECT_TRUE(menu.ItemText(bad).empty() && menu.ItemIcon(bad).empty());
    }
    EXPECT_EQ(menu.ItemTextW(1), L"剪切(&T)");
    EXPECT_EQ(menu.ItemIcon(1), (Bytes{1, 2}));
    EXPECT_EQ(menu.ItemState(1), Checked);

    menu.ItemText(2, "第二");
    EXPECT_TRUE(menu.DeleteItem(1));
    EXPECT_EQ(menu.ItemText(1), "第二");
    menu.ClearItems();
    EXPECT_FALSE(menu.IsValidIndex(1));
}

TEST(MenuLayout, CountsOnlyWhatShows) {
    std::vector<Ex_MenuItemInfo> items{
        {{}, L"plain"},
        {{.state = Hidden, .itemKind = Submenu}, L"by far the longest of the texts"},
        {{.itemKind = Separator}, L"the text of a separator"},
        {{}, L"last"},
    };
    // The width that the first item needs alone. Neither the hidden item nor the separator's text
    // may add to it.
    const int width = LayOutMenu({items.data(), 1}, 0).size.width;
    const MenuLayout layout = LayOutMenu(items, 0);
    EXPECT_GT(width, 50);
    // Margins of 8 above and below, two items of 22 and a separator of 3 make 63.
    EXPECT_EQ(layout.size, (Size{width, 63}));
    // Places keep the index of their item, so the hidden one still has an entry but takes no
    // height.
    EXPECT_EQ(layout.items[2], (RectI{33, 30, width - 40, 3}));
    EXPECT_EQ(layout.items[3], (RectI{8, 33, width - 16, 22}));

    items[3].itemKind = Submenu;
    // A visible submenu item needs 15 more pixels. A fixed width replaces the measured one but is
    // raised to 50 if smaller, and 0 means that none is fixed.
    EXPECT_EQ(LayOutMenu(items, 0).size.width, width + 15);
    EXPECT_EQ(LayOutMenu(items, 200).size.width, 200);
    EXPECT_EQ(LayOutMenu(items, 20).size.width, 50);
    EXPECT_EQ(LayOutMenu({}, 0).size, (Size{0, 16}));
}

TEST(MenuLayout, FlipsOnePixelPastTheEdgesOfTheWorkArea) {
    constexpr RectI kWork{50, 20, 950, 680};
    constexpr Size kSize{100, 60};
    // The work area ends at 1000 and 700. The menu may hang over by five pixels, as 905 + 100 does
    // here and 640 + 60 does not need to.
    EXPECT_EQ(PlaceRootMenu(kSize, {905, 640}, kWork).corner, (Point{905, 640}));
    // One pixel more and the menu opens to the left of the point, at 906 - 100.
    EXPECT_EQ(PlaceRootMenu(kSize, {906, 640}, kWork).corner, (Point{806, 640}));
    // Upwards it keeps five pixels of overlap with the point: 641 - 60 + 5 = 586.
    EXPECT_EQ(PlaceRootMenu(kSize, {905, 641}, kWork).corner, (Point{905, 586}));

    constexpr RectI kItem{8, 30, 64, 22};
    const MenuPlace fits = PlaceSubmenu(kSize, {835, 617, 80, 60}, kItem, kWork);
    // The submenu overlaps its parent by ten pixels, 835 + 80 - 10, and starts seven above its
    // item, 617 + 30 - 7.
    EXPECT_EQ(fits.corner, (Point{905, 640}));
    EXPECT_FALSE(fits.flipped);
    const MenuPlace flipped = PlaceSubmenu(kSize, {836, 618, 80, 60}, kItem, kWork);
    // Mirrored in both directions: 836 - 100 + 10 = 746, and the bottom lies seven below the
    // item's, 618 + 52 + 7 - 60 = 617.
    EXPECT_EQ(flipped.corner, (Point{746, 617}));
    EXPECT_TRUE(flipped.flipped);
}

// Records the commands that reach it.
struct Target : Ex_Element {
    void Create(HWND window) { CreateElement(window, RectI{20, 20, 100, 40}, {}); }

    LRESULT ElementProc(const Message& message) override {
        if (message.id == WM_COMMAND) commands.emplace_back(message.wParam, message.lParam);
        // Recording a command does not count as handling it.
        return kUnhandled;
    }

    std::vector<std::pair<WPARAM, LPARAM>> commands;
};

class MenuTest : public HostTest {
protected:
    struct Step {
        std::function<bool()> condition;
        std::function<void()> action;
    };

    // Puts the real cursor over the place where Target is created, since a menu popped up without
    // a point opens at the cursor.
    MenuTest() { SetCursorPos(kBounds.x + 30, kBounds.y + 30); }

    // Pops the menu up and takes the steps in order, each from whichever loop is running by then.
    void Run(const Ex_Menu& shown, const std::vector<Step>& steps, Point at = {}) {
        std::size_t taken = 0;
        // A list leaves its elements where they are as it grows, so the waiting conditions are
        // never moved.
        std::list<When> waiting;
        for (const Step& step : steps) {
            const std::size_t turn = waiting.size();
            // A step is considered only when the ones before it have been taken. The count goes up
            // before the action runs, because an action may start another loop in which the next
            // step is already due, and so that the same step is not taken twice.
            waiting.emplace_back([&, turn] { return taken == turn && step.condition(); },
                                 [&] { ++taken, step.action(); });
        }
        // Returns when the menu has closed. A step whose condition was never met shows up in the
        // count below.
        shown.Popup(window, at);
        EXPECT_EQ(taken, steps.size());
        EXPECT_FALSE(VisibleWindow("Ri_ZeriraZE_Menu"));
    }

    // Whether the keyboard is with the menu at that depth of the cascade, and it has no submenu.
    static std::function<bool()> Depth(int depth) {
        return [depth] {
            const HWND menuWindow = Window(depth);
            return menuWindow && GetActiveWindow() == menuWindow && !Window(depth + 1) &&
                   !Ex_WindowFromHwnd(menuWindow)->Busy();
        };
    }

    // The root is 1.
    static HWND Window(int depth) {
        HWND found = kRootMenu.Get(VisibleWindow("Ri_ZeriraZE_Menu"));
        while (--depth > 0) found = kOpenSubmenu.Get(found);
        return IsWindow(found) ? found : nullptr;
    }

    // In the row's background, left of where a submenu overlaps it and right of a short text.
    static Point InRow(int depth, int row) {
        // Rows are 22 high below a margin of 8, so row 1 covers 8 to 29 and is hit at 11, and row
        // 2 is hit at 33. Hidden items have no row, and a separator shifts the rows after it.
        return {WindowBounds(Window(depth)).width - 24, 22 * row - 11};
    }

    static void PointAt(int depth, int row) {
        const RectI bounds = WindowBounds(Window(depth));
        // Moves the real cursor in screen coordinates and sends the message in the window's own,
        // so that both sources agree on where the mouse is.
        SetCursorPos(bounds.x + InRow(depth, row).x, bounds.y + InRow(depth, row).y);
        MoveMouse(Window(depth), InRow(depth, row));
    }

    static void ClickRow(int depth, int row) {
        PointAt(depth, row);
        Click(Window(depth), InRow(depth, row));
    }

    // The key goes to whichever menu is active, so after a descent it reaches the submenu.
    static void Type(UINT key) { PressKey(GetActiveWindow(), key); }

    static COLORREF RowColor(int depth, int row) {
        // A change of the hot row may still be waiting to be painted.
        PumpPendingMessages();
        return ColorAt(*Ex_WindowFromHwnd(Window(depth)), InRow(depth, row));
    }

    std::function<void()> Choosing(char name) {
        return [this, name] { chosen += name; };
    }

    Ex_Menu menu;
    std::string chosen;
};

TEST_F(MenuTest, TheEditMenuSendsItsCommandsToTheElementUnderTheCursor) {
    Target target;
    target.Create(window);
    // The mnemonic is not always the command: T sends X and P sends V.
    for (const UINT key : {'T', 'C', 'P', 'A'}) {
        Run(Ex_EditContextMenu, {{Depth(1), [key] { Type(key); }}});
    }
    Run(Ex_EditContextMenu, {{Depth(1), [] {
                                  const RectI bounds = WindowBounds(Window(1));
                                  // The corner is the cursor's position, as no point was given.
                                  EXPECT_EQ(bounds, (RectI{130, 130, bounds.width, 107}));
                                  ClickRow(1, 2);
                              }}});

    const LPARAM id = ElementParam(&target);
    EXPECT_EQ(target.commands,
              (decltype(target.commands){{'X', id}, {'C', id}, {'V', id}, {'A', id}, {'C', id}}));
    EXPECT_EQ(GetActiveWindow(), window);
}

TEST_F(MenuTest, OnlyAnEnabledCommandThatShowsCanBeChosen) {
    // Each item has a routine that would leave its letter in chosen, including those that must not
    // be chosen.
    menu.AddItem("&Disabled", {.state = Disabled, .routine = Choosing('d')});
    menu.AddItem("&Hidden", {.state = Hidden, .routine = Choosing('h')});
    menu.AddItem("&Nothing below", {.itemKind = Submenu, .routine = Choosing('n')});
    menu.AddItem("&Paste", {.routine = Choosing('p')});
    menu.AddItem("&Separator", {.itemKind = Separator, .routine = Choosing('s')});
    Run(menu, {{Depth(1),
                [] {
                    // The code of F1 is that of a small "p".
                    for (const UINT key : std::vector<int>{'D', 'H', 'N', 'S', VK_F1}) Type(key);
                    ClickRow(1, 1);
                    ClickRow(1, 2);
                    // The separator lies at 74 to 76, below the margin of 8 and three rows of 22.
                    Click(Window(1), {50, 75});
                }},
               {Depth(1), [this] {
                    EXPECT_EQ(chosen, "");
                    // Paste is the fourth item but the third row, because the hidden one takes
                    // none.
                    ClickRow(1, 3);
                }}});
    EXPECT_EQ(chosen, "p");
}

TEST_F(MenuTest, ClosesWithoutAChoiceOnEscapeDeactivationQuitAndTheOwnersEnd) {
    menu.AddItem("&One", {.routine = Choosing('1')});
    Run(menu, {{Depth(1), [] { Type(VK_ESCAPE); }}});
    Run(menu, {{Depth(1), [this] { SetForegroundWindow(window); }}});

    // The menu's loop ends on the quit message but has to leave it for the loop outside. It is
    // removed here so that the next menu does not end at once.
    Run(menu, {{Depth(1), [] { PostQuitMessage(0); }}});
    MSG quit;
    EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));

    // Comes last because the test has no window afterwards.
    Run(menu, {{Depth(1), [this] { DestroyWindow(window); }}});
    EXPECT_EQ(chosen, "");
}

TEST_F(MenuTest, AMenuWithNothingToShowDoesNoHarm) {
    // Asks just whether the active window is a menu. Even an empty menu stays open until Escape
    // closes it.
    const Step escape{[] { return kRootMenu.Get(GetActiveWindow()) != nullptr; },
                      [] { Type(VK_ESCAPE); }};
    Run(menu, {escape});
    menu.AddItem("", {.itemKind = Separator});
    Run(menu, {escape});
}

TEST_F(MenuTest, TheHotColourIsTheItemsOrTheMenusOrTheOwners) {
    constexpr COLORREF kOwn = RGB(200, 0, 0);
    constexpr COLORREF kMenus = RGB(0, 0, 200);
    menu.SetFixedWidth(120);
    menu.AddItem("own", {.hotColor = Ex_ColorToArgb(kOwn)});
    menu.AddItem("menu");
    // Reaches the items added so far that have no colour of their own. The item added next does
    // not get it and falls back to the owner's, so the order of these calls matters.
    menu.MenuColor(Ex_ColorToArgb(kMenus));
    menu.AddItem("owner");
    menu.AddItem("elsewhere");
    Run(menu, {{Depth(1), [=] {
                    int row = 0;
                    for (const COLORREF hot : {kOwn, kMenus, kPaper}) {
                        const COLORREF normal = RowColor(1, ++row);
                        EXPECT_FALSE(IsNear(normal, hot, 20)) << row;
                        PointAt(1, row);
                        EXPECT_TRUE(IsNear(RowColor(1, row), hot, 20)) << row;
                        // The fourth row is there to take the mouse away, so that the normal
                        // colour can be compared again.
                        PointAt(1, 4);
                        EXPECT_EQ(RowColor(1, row), normal) << row;
                    }
                    Type(VK_ESCAPE);
                }}});
}

TEST_F(MenuTest, AnIconIsClippedToItsPlaceAndATickReplacesIt) {
    constexpr COLORREF kGreen = RGB(0, 200, 0);
    const Bytes icon = SolidPng({40, 40}, Ex_ColorToArgb(kGreen));
    menu.AddItem("icon", {.icon = icon});
    menu.AddItem("tick", {.icon = icon, .state = Checked});
    Run(menu, {{Depth(1), [=] {
                    const Ex_Window& shown = *Ex_WindowFromHwnd(Window(1));
                    // The icon is 40 pixels square and its place is 20, which leaves 20 * 20 = 400
                    // visible. The same count over the whole window shows that nothing spills out
                    // and that the ticked row draws no icon.
                    EXPECT_EQ(CountPixels(shown, {10, 9, 20, 20}, kGreen), 400);
                    EXPECT_EQ(CountPixels(shown, AtOrigin(shown.Extent()), kGreen), 400);
                    EXPECT_GT(CountPixels(shown, {10, 31, 20, 20}, RGB(110, 123, 135)), 3);
                    Type(VK_ESCAPE);
                }}});
}

TEST_F(MenuTest, ItsRoutinesMayPaintItOrEndIt) {
    auto owned = std::make_unique<Ex_Menu>();
    owned->AddItem("&One", {.routine = Choosing('1')});
    owned->SetPainter([](HWND, Gdiplus::Graphics& graphics, Size) { graphics.Clear(Black()); });
    owned->SetPopupHandler([&](HWND menuWindow, MenuLevel level) {
        EXPECT_EQ(level, MenuLevel::Root);
        EXPECT_FALSE(IsWindowVisible(menuWindow));
        // Deletes the menu object while its popup is starting. The window still has to paint
        // through the painter and run the item's routine afterwards.
        owned.reset();
    });
    // Too close to the edge for the menu to fit, where one opened at the cursor would flip.
    const Point offTheEdge{Ex_GetWorkArea().Right() - 10, 40};
    const auto choose = [=] {
        EXPECT_EQ(WindowBounds(Window(1)).x, offTheEdge.x) << "a given point never flips";
        EXPECT_TRUE(IsNear(RowColor(1, 1), RGB(0, 0, 0)));
        Type('O');
    };
    Run(*owned, {{Depth(1), choose}}, offTheEdge);
    EXPECT_EQ(chosen, "1");

    menu.AddItem("never shown");
    menu.SetPopupHandler([](HWND menuWindow, MenuLevel) { DestroyWindow(menuWindow); });
    // There are no steps to close it, so Popup has to return by itself once its window is gone.
    Run(menu, {});
}

// A cascade of three levels: First leads to More and on to Deep, while Second leads to Beta.
// Command ends the cascade from the root.
class CascadeTest : public MenuTest {
protected:
    static constexpr COLORREF kHot = RGB(0, 0, 200);

    CascadeTest() {
        third.AddItem("&Deep", {.routine = Choosing('d')});
        first.AddItem("&More", {.itemKind = Submenu, .submenu = third.Watch()});
        second.AddItem("&Beta", {.routine = Choosing('b')});
        menu.AddItem("&First", {.itemKind = Submenu, .submenu = first.Watch()});
        menu.AddItem("&Second", {.itemKind = Submenu, .submenu = second.Watch()});
        menu.AddItem("&Command", {.routine = Choosing('c')});
        menu.SetFixedWidth(140);
        // Set after the items are added, since it colours the ones already there.
        menu.MenuColor(Ex_ColorToArgb(kHot));
    }

    static bool IsHot(int row) { return IsNear(RowColor(1, row), kHot, 20); }

    static std::function<bool()> OpenAt(int row) {
        return [row] {
            // The submenu starts seven pixels above its item. For row 2 the item is at 30, and 22
            // * 2 - 21 gives 23.
            return Depth(2)() &&
                   WindowBounds(Window(2)).y == WindowBounds(Window(1)).y + 22 * row - 21;
        };
    }

    Ex_Menu first;
    Ex_Menu second;
    Ex_Menu third;
};

TEST_F(CascadeTest, FollowsTheRestingMouse) {
    // Nothing is clicked until the end. Resting on a row opens its submenu, and resting on the
    // plain command closes the open one.
    Run(menu, {{Depth(1), [] { PointAt(1, 1); }},
               {OpenAt(1), [] { PointAt(1, 2); }},
               {OpenAt(2), [] { PointAt(1, 3); }},
               {Depth(1), [] { ClickRow(1, 3); }}});
    EXPECT_EQ(chosen, "c");
}

TEST_F(CascadeTest, StaysOpenWhenTheMouseCutsAcrossAnotherItem) {
    Run(menu, {{Depth(1), [] { PointAt(1, 2); }},
               {OpenAt(2),
                [] {
                    // Crosses row 3 and enters the submenu within one action, before resting there
                    // could close it. Row 2 loses its hot colour for the moment and has to regain
                    // it.
                    PointAt(1, 3);
                    EXPECT_FALSE(IsHot(2));
                    PointAt(2, 1);
                }},
               {[] { return IsHot(2); }, [] { ClickRow(2, 1); }}});
    EXPECT_EQ(chosen, "b");
}

TEST_F(CascadeTest, TheParentOfAClickedSubmenuGoesOnTakingTheMouse) {
    Run(menu, {{Depth(1), [] { ClickRow(1, 1); }},
               {OpenAt(1), [] { PointAt(1, 2); }},
               {OpenAt(2), [] { ClickRow(1, 1); }},
               {OpenAt(1), [] { ClickRow(1, 3); }}});
    EXPECT_EQ(chosen, "c");
}

TEST_F(CascadeTest, MnemonicsDescendAndEscapeClosesOneLevel) {
    Run(menu, {{Depth(1), [] { Type('S'); }},
               {OpenAt(2), [] { Type(VK_ESCAPE); }},
               {Depth(1), [] { Type('F'); }},
               {OpenAt(1),
                [] {
                    EXPECT_TRUE(IsHot(1) && !IsHot(2));
                    Type('M');
                }},
               {Depth(3), [] { Type('D'); }}});
    EXPECT_EQ(chosen, "d");
    // Choosing on the third level closes all three and gives the activation back to the owner.
    EXPECT_EQ(GetActiveWindow(), window);
}

TEST_F(CascadeTest, ClosesAsAWholeAndLeavesNothingBehind) {
    const std::vector<Step> steps{{Depth(1), [] { Type('F'); }},
                                  {Depth(2), [] { Type('M'); }},
                                  {Depth(3), [this] { SetForegroundWindow(window); }}};
    // The first run lets anything that is created once and kept come into being, so that the count
    // before the second run is a fair base.
    Run(menu, steps);
    const int handles = GdiHandleCount();
    Run(menu, steps);
    EXPECT_EQ(GdiHandleCount(), handles);
}

}  // namespace
