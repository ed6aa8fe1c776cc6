/*
 * Drives a list view with simulated mouse, wheel and key input and checks its data, selection,
 * scrolling, layout and pixels. Most tests start from Fill, which recreates the list with plain
 * colours, so that a row's state can be read from one pixel at On(). Items and columns count from
 * 1, and 0 stands for none. Painting and layout may wait in the message queue, so tests pump it
 * before they read the result. IsUpToDate then compares what is on the window with a complete
 * redraw, which exposes rows that a partial redraw has left stale.
 */
#include "controls/list_view/list_view.h"

#include <functional>
#include <memory>
#include <vector>

#include "base/message_loop.h"
#include "tests/support/host_fixture.h"

namespace {

using Numbers = std::vector<int>;
using UniqueImageList = Unique<HIMAGELIST, ImageList_Destroy>;

constexpr RectI kList{20, 30, 200, 150};
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Holds one red icon.
UniqueImageList RedIcon(int size) {
    UniqueImageList images(ImageList_Create(size, size, ILC_COLOR32, 1, 0));
    const DibSection picture({size, size});
    // Opaque red without any blending, so that tests can count the icon's exact pixels, such as 16
    // * 16 for one icon.
    std::ranges::fill(picture.Pixels(), Argb{0xFFFF0000});
    ImageList_Add(images.get(), picture.Handle(), nullptr);
    return images;
}

class ListViewTest : public HostTest {
protected:
    // Items "1", "2" and so on, black on white, green when hot and blue when selected.
    void Fill(int count, ListViewOptions options = {}) {
        options.headerHidden = true;
        options.gridLines = GridLines::None;
        options.backColor = White();
        options.hotBackColor = Ex_ColorToArgb(kGreen);
        options.selectedBackColor = Ex_ColorToArgb(kBlue);
        list.Destroy();
        list.Create(window, kList, options);
        list.InsertColumn("", {.width = 100});
        for (int item = 1; item <= count; ++item) list.InsertItem(std::to_string(item));
        // Brings the layout up to date before a test asks for places.
        PumpPendingMessages();
        list.Update();
        host.SetFocusElement(list);
    }

    RectI PlaceOf(int item) const {
        // ItemRect counts from inside the list's border, which is two pixels wide, so both offsets
        // are needed to get window coordinates.
        return Ex_AdjustRect(list.ItemRect(item), list.Left() + 2, list.Top() + 2);
    }
    // Clear of the item's text and of the scroll bar.
    Point On(int item) const { return {PlaceOf(item).Right() - 16, PlaceOf(item).y + 3}; }
    // Looks just below the top border, where the first row lies as long as the header is hidden.
    int TopItem() const { return list.HitTest({kList.x + 5, kList.y + 2}).item; }
    // The casts rely on the order of the list's children: the horizontal bar is the first and the
    // vertical bar the last.
    Ex_ScrollBar& HorizontalBar() { return static_cast<Ex_ScrollBar&>(*list.FirstChild()); }
    Ex_ScrollBar& VerticalBar() { return static_cast<Ex_ScrollBar&>(*list.LastChild()); }

    // Items that come and go at or above the fifth, which keeps its number.
    using Change = std::pair<const char*, std::function<void()>>;
    // The changes are run later, after the caller has filled the list with at least five items.
    // Deleting item 2, for example, makes the former sixth item the fifth, while an insertion at 5
    // puts the new item there.
    std::vector<Change> ChangesAroundTheFifth() {
        return {
            {"an insertion above it",
             [this] { list.InsertItem("new", {.index = 3, .redraw = true}); }},
            {"an insertion in its place",
             [this] { list.InsertItem("new", {.index = 5, .redraw = true}); }},
            {"a deletion above it", [this] { list.DeleteItem(2); }},
            {"its deletion", [this] { list.DeleteItem(5); }},
        };
    }

    void ClickWith(UINT key, int item) {
        // The key stays down until the click has been handled and this object goes out of scope.
        const HeldKey held(key);
        Click(window, On(item));
    }

    // The window is to show what it would if the list were drawn from scratch.
    testing::AssertionResult IsUpToDate() {
        // Pumps first, so that a redraw the list has merely postponed is not taken for a missing
        // one. The pixels are copied because the redraw between the two looks writes to the same
        // buffer.
        const auto look = [this] {
            PumpPendingMessages();
            const auto pixels = host.Ex_WindowBackBuffer().Dib().Pixels();
            return std::vector(pixels.begin(), pixels.end());
        };
        const auto before = look();
        list.Update();
        return testing::AssertionResult(before == look());
    }

    Ex_ListView list;
};

TEST_F(ListViewTest, KeepsACellForEveryColumnOfEveryItem) {
    list.Create(window, kList);
    // Without a column there is no cell to hold the text, so the insertion is refused and returns
    // 0.
    EXPECT_EQ(list.InsertItem("no column yet"), 0);
    list.InsertColumn("A");
    list.InsertColumn("C", {.width = 70, .icon = 3});
    list.InsertItem("second", {.icon = 4, .data = 22});
    // Pushes "second" down to item 2, which the following calls address.
    EXPECT_EQ(list.InsertItem("first", {.index = 1}), 1);
    list.SetCellText(2, 2, "c");

    // Column C and its cells move from 2 to 3. The cell that a new column adds to an existing item
    // gets icon 0, while a cell added along with its item has kNoIcon.
    EXPECT_EQ(list.InsertColumn("B", {.index = 2}), 2);
    EXPECT_EQ(list.CellText(2, 3), "c");
    EXPECT_EQ((Numbers{list.CellIcon(2, 1), list.CellIcon(2, 2), list.CellIcon(2, 3)}),
              (Numbers{4, 0, kNoIcon}));
    EXPECT_EQ(list.ItemsBlock(), Bytes(104));
    EXPECT_EQ(list.FindItemByData(22), 2);

    EXPECT_TRUE(list.DeleteColumn(1));
    EXPECT_EQ(list.CellText(2, 2), "c");
    // Clearing the items leaves the columns with their titles, widths and icons.
    list.ClearItems();
    EXPECT_EQ(list.ItemCount(), 0);
    EXPECT_EQ(list.ColumnTitle(2), "C");
    EXPECT_EQ(list.ColumnWidth(2), 70);
    EXPECT_EQ(list.ColumnIcon(2), 3);
}

TEST_F(ListViewTest, BadIndexesChangeNothing) {
    Fill(2, {.singleSelection = false});
    for (const int bad : {-1, 4}) {
        // A refused insertion hands back the index it was given, so the return value alone does
        // not tell success from failure. The counts at the end do.
        EXPECT_EQ(list.InsertItem("x", {.index = bad}), bad);
        EXPECT_EQ(list.InsertColumn("x", {.index = bad}), bad);
        list.SetCellText(1, bad, "x");
        list.CurrentItem(bad);
        // The chain stops at the first call that returns true, so the later ones are reached just
        // as long as the earlier ones refuse.
        EXPECT_FALSE(list.DeleteItem(bad) || list.DeleteColumn(bad) || list.Select(bad) ||
                     list.Deselect(bad) || list.SetCheckState(bad, true) ||
                     list.SetCellIcon(1, bad, 0) || list.SetItemData(bad, 1) ||
                     list.SetColumnWidth(bad, 1) || list.EnsureVisible(bad));
        EXPECT_EQ(list.CellText(bad) + list.CellText(1, bad) + list.ColumnTitle(bad), "");
    }
    EXPECT_EQ((Numbers{list.ItemCount(), list.ColumnCount(), list.CurrentItem()}),
              (Numbers{2, 1, 0}));
}

TEST_F(ListViewTest, FindsWholeAndPartialTexts) {
    Fill(0);
    list.InsertColumn("");
    for (const char* text : {"Plum tree", "plum", "x"}) list.InsertItem(text);
    list.SetCellText(3, 2, "pear");

    // A start below 1 searches from the first item. "Plum tree" is passed over because a whole
    // match needs the complete text.
    EXPECT_EQ(list.FindItem("plum", {.start = -3}), 2);
    // Whole matches respect case and partial ones ignore it, so the same text is missed here and
    // found in item 1 below.
    EXPECT_EQ(list.FindItem("PLUM"), 0);
    EXPECT_EQ(list.FindItem("PLUM", {.whole = false}), 1);
    // The search includes the item it starts at.
    EXPECT_EQ(list.FindItem("PLUM", {.start = 2, .whole = false}), 2);
    EXPECT_EQ(list.FindItem("pear"), 0);
    EXPECT_EQ(list.FindItem("pear", {.column = kAnyColumn}), 3);
    // A column that does not exist gives 0, like a text that is not there.
    EXPECT_EQ(list.FindItem("pear", {.column = 3}), 0);
}

TEST_F(ListViewTest, TheSelectionFollowsItsItemsButTheCurrentItemKeepsItsNumber) {
    Fill(5, {.singleSelection = false});
    list.CurrentItem(5);
    // The current item is not part of this selection, which holds 4 and 2 in the order they were
    // selected.
    list.Select(4);
    list.Select(2);
    list.InsertItem("new", {.index = 3, .redraw = true});
    // The insertion at 3 moves the selected 4 to 5 and leaves 2 alone.
    EXPECT_EQ(list.Selection(), (Numbers{5, 2}));
    EXPECT_TRUE(IsUpToDate());

    // Removes a selected item, leaving 4. Deleting item 1 then shifts that to 3. Four items
    // remain, fewer than the current number 5.
    list.DeleteItem(2);
    list.DeleteItem(1);
    EXPECT_EQ(list.Selection(), Numbers{3});
    EXPECT_EQ(list.CurrentItem(), 5);
    EXPECT_TRUE(IsUpToDate());

    // The current item now lies past the end, so a range has no anchor.
    ClickWith(VK_SHIFT, 2);
    EXPECT_EQ(list.Selection(), Numbers{2});
    // Setting the current item from code empties a multiple selection and does not add the item to
    // it.
    list.CurrentItem(1);
    EXPECT_EQ(list.SelectedCount(), 0);
    EXPECT_TRUE(IsUpToDate());
}

TEST_F(ListViewTest, AnInsertionOrDeletionAboveTheRowsInViewRedrawsThem) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"an insertion", [this] { list.InsertItem("new", {.index = 1, .redraw = true}); }},
        {"a deletion", [this] { list.DeleteItem(1); }},
    };
    for (const auto& [name, change] : cases) {
        Fill(30);
        // Scrolls item 1 out of view, so the change happens outside the visible part but still
        // alters which items the visible rows show.
        list.EnsureVisible(20);
        change();
        EXPECT_TRUE(IsUpToDate()) << name;
    }
}

TEST_F(ListViewTest, InSingleSelectionTheRowOfTheCurrentNumberIsTheOnlySelectedOne) {
    const auto selectedRows = [this] {
        Numbers rows;
        for (int item = 1; item <= list.ItemCount(); ++item) {
            if (list.IsSelected(item)) rows.push_back(item);
        }
        return rows;
    };
    for (const auto& [name, change] : ChangesAroundTheFifth()) {
        // Eight items leave at least seven after a deletion, so the later click on row 7 has a row
        // to hit.
        Fill(8);
        Click(window, On(5));
        change();
        EXPECT_EQ(list.CurrentItem(), 5) << name;
        EXPECT_EQ(selectedRows(), Numbers{5}) << name;
        EXPECT_TRUE(IsUpToDate()) << name;
        Click(window, On(7));
        EXPECT_EQ(selectedRows(), Numbers{7}) << name;
    }
}

// The mouse has not moved, so the row under it, which now has the hot number, is the one lit.
TEST_F(ListViewTest, TheRowOfTheHotNumberIsTheOnlyHotOne) {
    const auto hotRows = [this] {
        PumpPendingMessages();
        Numbers rows;
        for (int item = 1; item <= list.ItemCount(); ++item) {
            // Hotness is read from the row's colour, so a row that has lost it but was not redrawn
            // is caught as well.
            if (IsNear(ColorAt(host, On(item)), kGreen)) rows.push_back(item);
        }
        return rows;
    };
    auto cases = ChangesAroundTheFifth();
    // The selected sixth item moves up to 5 while the current number stays 6. Row 5 has to turn
    // from blue to green, since hot is what it now is and selected is what it no longer is.
    cases.emplace_back("its deletion beside the selected row", [this] {
        list.CurrentItem(6);
        list.DeleteItem(5);
    });
    for (const auto& [name, change] : cases) {
        Fill(7);
        MoveMouse(window, On(5));
        change();
        EXPECT_EQ(hotRows(), Numbers{5}) << name;
        EXPECT_TRUE(IsUpToDate()) << name;
        MoveMouse(window, On(2));
        EXPECT_EQ(hotRows(), Numbers{2}) << name;
    }
}

TEST_F(ListViewTest, TracksTheHotRowAndSelectsOneRowAtATime) {
    Fill(30);
    Numbers clicks;
    Numbers rightClicks;
    list.SetClickHandler([&](const ListEvent& event) { clicks.push_back(event.item); });
    list.SetRightClickHandler([&](const ListEvent& event) { rightClicks.push_back(event.item); });

    MoveMouse(window, On(2));
    EXPECT_TRUE(Shows(On(2), kGreen));
    Click(window, On(3));
    EXPECT_TRUE(Shows(On(2), kWhite));
    EXPECT_TRUE(Shows(On(3), kBlue));

    // The wheel brings another row under the mouse, which has not moved.
    const Point mouse = On(3);
    TurnWheel(window, -1);
    SendMouse(window, WM_LBUTTONDOWN, mouse);
    // One notch scrolls three rows, so the press lands on item 6 and selects it. The release over
    // another row keeps this from counting as a click, which is why clicks holds just 3.
    SendMouse(window, WM_LBUTTONUP, On(8));
    EXPECT_TRUE(list.IsSelected(6));
    EXPECT_FALSE(list.IsSelected(3));

    // A right click moves the current item too, but the Down key does not.
    RightClick(window, On(5));
    PressKey(window, VK_DOWN);
    EXPECT_EQ(list.CurrentItem(), 5);
    EXPECT_EQ(clicks, Numbers{3});
    EXPECT_EQ(rightClicks, Numbers{5});
    EXPECT_TRUE(IsUpToDate());
}

TEST_F(ListViewTest, TheTooltipIsTheCellUnderTheMouse) {
    const auto tooltipAt = [this](Point point) {
        MoveMouse(window, point);
        std::wstring text(80, 0);
        // The older structure size is accepted by every version of the common controls, with or
        // without a manifest for version 6.
        TOOLINFOW tool{.cbSize = static_cast<UINT>(TTTOOLINFOW_V2_SIZE),
                       .hwnd = window,
                       .lpszText = text.data()};
        SendMessageW(host.TooltipHwnd(), TTM_GETTEXTW, text.size(),
                     reinterpret_cast<LPARAM>(&tool));
        // Cuts the fixed buffer at the terminating null, as comparing all 80 characters would
        // never match.
        return std::wstring(text.c_str());
    };
    Fill(2);
    list.InsertColumn("", {.width = 90});
    list.SetCellText(2, 2, "单元格");
    EXPECT_EQ(tooltipAt({kList.x + 10, On(2).y}), L"2");
    // With two columns On() falls into the second, as it lies near the row's right end.
    EXPECT_EQ(tooltipAt(On(2)), L"单元格");
    // There is no fourth item, so moving there has to clear the text.
    EXPECT_EQ(tooltipAt(On(4)), L"");

    // A selected row is no longer hot once the mouse has left it, so its cell shows again.
    Click(window, On(2));
    EXPECT_EQ(tooltipAt(On(4)), L"");
    EXPECT_EQ(tooltipAt(On(2)), L"单元格");
}

TEST_F(ListViewTest, SelectsSeveralWithControlAndShift) {
    Fill(7, {.singleSelection = false});
    Click(window, On(5));
    // The range runs from the current item 5 to the clicked one and is stored in that order. The
    // current item stays where it was, so it can anchor another range.
    ClickWith(VK_SHIFT, 2);
    EXPECT_EQ(list.Selection(), (Numbers{5, 4, 3, 2}));
    EXPECT_EQ(list.CurrentItem(), 5);

    // Control takes 4 out and appends 7 at the end.
    ClickWith(VK_CONTROL, 4);
    ClickWith(VK_CONTROL, 7);
    // A right click on a row that is already selected keeps the whole selection, whereas the plain
    // click below reduces it to that row.
    RightClick(window, On(3));
    EXPECT_EQ(list.Selection(), (Numbers{5, 3, 2, 7}));
    EXPECT_TRUE(Shows(On(2), kBlue));

    Click(window, On(3));
    EXPECT_EQ(list.Selection(), Numbers{3});
    EXPECT_TRUE(Shows(On(2), kWhite));
}

TEST_F(ListViewTest, SelectingOneByOneKeepsTheOrderOfSelectingThroughChanges) {
    Fill(6, {.singleSelection = false});
    list.CurrentItem(2);  // shows as selected, but is not in the selection
    // Selecting 4 again succeeds but neither adds it twice nor moves it to the end.
    for (const int item : {4, 2, 4, 6}) EXPECT_TRUE(list.Select(item));
    EXPECT_EQ(list.Selection(), (Numbers{4, 2, 6}));

    // The insertion turns {4, 2, 6} into {5, 3, 7}. Deleting item 3 removes the former 2 and
    // brings the others to 4 and 6.
    list.InsertItem("new", {.index = 1});
    list.DeleteItem(3);
    EXPECT_EQ(list.Selection(), (Numbers{4, 6}));
    EXPECT_EQ(list.CellText(4), "4");
    const SelectionPlace absent = list.SelectionIndexOf(5);
    // Positions count from 1, and an item that is not selected gets the place after the last one,
    // here 3 for two selected items.
    EXPECT_EQ((Numbers{absent.selected, absent.position}), (Numbers{0, 3}));
    // An item that was taken out and selected again goes to the end.
    EXPECT_TRUE(list.Deselect(4) && list.Select(5) && list.Select(4));
    EXPECT_EQ(list.Selection(), (Numbers{6, 5, 4}));
    EXPECT_EQ(list.SelectionIndexOf(4).position, 3);

    // Whatever empties the selection lets each item in again.
    Click(window, On(2));
    EXPECT_TRUE(list.Select(6));
    EXPECT_EQ(list.Selection(), (Numbers{2, 6}));
    list.CurrentItem(1);
    EXPECT_TRUE(list.Select(2));
    EXPECT_EQ(list.Selection(), Numbers{2});
}

TEST_F(ListViewTest, ACheckBoxTogglesWithoutSelectingWhereverTheListHasMoved) {
    Fill(3, {.checkBoxes = true});
    Numbers toggles;
    list.SetCheckHandler(
        [&](const ListEvent& event) { toggles.push_back(event.checked ? event.item : 0); });
    list.Move({.x = 120, .y = 90});
    PumpPendingMessages();
    // Nine pixels in from the row's corner lies inside the check box. The place is worked out
    // after the move, so a list that still tests against its old position would miss the click.
    const Point box{PlaceOf(2).x + 9, PlaceOf(2).y + 9};
    const Argb clear = PixelAt(host, box);

    Click(window, box);
    // Takes the mouse off the row, so that the pixel differs because of the tick and not because
    // of the hot colour.
    MoveMouse(window, {1, 1});
    EXPECT_TRUE(list.CheckState(2));
    EXPECT_NE(PixelAt(host, box), clear);
    Click(window, box);
    EXPECT_EQ(toggles, (Numbers{2, 0}));
    EXPECT_EQ(list.CurrentItem(), 0);
}

TEST_F(ListViewTest, ARoutineMayDeleteTheListOrItsItems) {
    Fill(3);
    // The items vanish while the click that selected one is still being handled, so the list may
    // not go on using that item afterwards.
    list.SetCurrentChangedHandler([this](const ListEvent&) { list.ClearItems(); });
    Click(window, On(2));
    EXPECT_EQ(list.CurrentItem(), 0);

    auto doomed = std::make_unique<Ex_ListView>();
    doomed->Create(window, kList, {.headerHidden = true});
    doomed->InsertColumn("");
    doomed->InsertItem("1");
    doomed->SelectOnHover(true);
    // Destroys the list from within its own event. Code that raises the event cannot touch the
    // list once the handler has returned.
    doomed->SetCurrentChangedHandler([&](const ListEvent&) { doomed.reset(); });
    MoveMouse(window, On(1));
    EXPECT_FALSE(doomed);
}

TEST_F(ListViewTest, KeepsItsImageListsAndWayOfSelectingWhenCreatedAgain) {
    const auto icons = RedIcon(16);
    Fill(1);
    // The list gets a bare handle, and icons still owns the images and frees them at the end of
    // the test.
    list.SetImageLists({.items = icons.get()});
    list.SelectOnHover(true);
    Fill(2);
    // An icon of 16 pixels makes a row of 22, which shows that the image list is still in use.
    EXPECT_EQ(list.ItemRect(1).height, 22);
    MoveMouse(window, On(2));
    EXPECT_EQ(list.CurrentItem(), 2);
}

TEST_F(ListViewTest, ScrollsByWheelAndBarWithinItsContent) {
    Fill(30);
    TurnWheel(window, 1);
    EXPECT_EQ(TopItem(), 1);
    TurnWheel(window, -1);
    EXPECT_EQ(TopItem(), 4);
    // The bar's position is in pixels, not in rows.
    EXPECT_EQ(VerticalBar().Position(), 3 * list.ItemRect(1).height);

    // ThumbRect counts from the top of the bar, and the mouse needs window coordinates.
    const RectI thumb = Ex_AdjustRect(VerticalBar().ThumbRect(), 0, VerticalBar().Top());
    const int x = CentreOf(VerticalBar()).x;
    host.Focus(nullptr);
    SendMouse(window, WM_LBUTTONDOWN, {x, thumb.y + 5});
    // Drags far below the list, and the scrolling has to stop with the last row against the bottom
    // border.
    MoveMouse(window, {x, 290});
    SendMouse(window, WM_LBUTTONUP, {x, 290});
    EXPECT_EQ(PlaceOf(30).Bottom(), kList.Bottom() - 2);

    // The press has given the focus to the list, not to its bar.
    EXPECT_TRUE(list.HasFocus());
    TurnWheel(window, 1);
    EXPECT_EQ(PlaceOf(27).Bottom(), kList.Bottom() - 2);
    list.EnsureVisible(25);
    // Row 25 is already in view, so nothing moves.
    EXPECT_EQ(PlaceOf(27).Bottom(), kList.Bottom() - 2);
    list.EnsureVisible(3);
    EXPECT_EQ(TopItem(), 1);
}

TEST_F(ListViewTest, ScrollsBackAsItsContentShrinks) {
    Fill(12);
    list.EnsureVisible(12);
    list.DeleteItem(12);
    EXPECT_EQ(PlaceOf(11).Bottom(), kList.Bottom() - 2);
    // After item 1 has gone, ten items remain, and each number that follows is the last item at
    // that moment. The six left at the end fit without a bar.
    for (const int item : {1, 10, 9, 8, 7}) {
        list.DeleteItem(item);
        EXPECT_TRUE(IsUpToDate()) << item;
    }
    EXPECT_FALSE(VerticalBar().Visible());
    EXPECT_EQ(TopItem(), 1);
}

TEST_F(ListViewTest, HeaderAndRowsScrollSidewaysTogether) {
    const auto icons = RedIcon(16);
    list.Create(window, kList);
    list.SetImageLists({icons.get(), icons.get()});
    list.InsertColumn("wide", {.width = 250});
    list.InsertColumn("far", {.width = 60, .icon = 0});
    list.InsertItem("item");
    list.SetCellIcon(1, 2, 0, true);
    // Both columns together are wider than the list, and the second starts beyond its right edge,
    // so no red shows yet.
    EXPECT_EQ(list.ItemRect(1), (RectI{0, 0, 322, 22}));
    EXPECT_EQ(CountPixels(host, kList, kRed), 0);

    // Setting the position does not stand for a user's scrolling by itself here, so the change is
    // raised explicitly afterwards.
    HorizontalBar().Position(HorizontalBar().Maximum());
    HorizontalBar().RaiseChanged();
    // One icon in the header and one in the row, which shows that both have moved.
    EXPECT_EQ(CountPixels(host, kList, kRed), 2 * 16 * 16);
    EXPECT_EQ(list.HitTest({kList.x + 150, kList.y + 30}).column, 2);

    // With the vertical bar the rows scroll further, and the header still reaches the edge.
    for (int row = 0; row < 9; ++row) list.InsertItem("more");
    ASSERT_TRUE(WaitUntil([&] { return VerticalBar().Visible(); }));
    HorizontalBar().Position(HorizontalBar().Maximum());
    HorizontalBar().RaiseChanged();
    EXPECT_FALSE(IsNear(ColorAt(host, {kList.Right() - 5, kList.y + 6}), kPaper));

    // The columns now fit, so the list has to return to its left edge as the bar goes. Otherwise
    // the point below would not be in column 1.
    list.SetColumnWidth(1, 50);
    EXPECT_TRUE(WaitUntil([&] { return !HorizontalBar().Visible(); }));
    EXPECT_EQ(list.HitTest({kList.x + 10, kList.y + 30}).column, 1);
}

TEST_F(ListViewTest, HeaderIconsGivenAfterTheColumnsAreDrawn) {
    const auto icons = RedIcon(16);
    list.Create(window, kList);
    list.InsertColumn("A", {.icon = 0});
    list.SetImageLists({.header = icons.get()});
    PumpPendingMessages();
    EXPECT_EQ(CountPixels(host, kList, kRed), 16 * 16);
}

TEST_F(ListViewTest, NothingLiesUnderTheVerticalBar) {
    // Columns that fit the list, but not the room beside its bar, call for the horizontal bar.
    Fill(30);
    // Makes the columns 191 wide in an interior of 196. The five pixels left over are too few for
    // the vertical bar.
    list.InsertColumn("", {.width = kList.width - 4 - 100 - 5});
    PumpPendingMessages();
    EXPECT_TRUE(VerticalBar().Visible());
    EXPECT_TRUE(HorizontalBar().Visible());

    // Four cells fit the list, and three beside its bar.
    Fill(40, {.view = ListViewKind::Icon});
    const int cellWidth = list.ItemRect(1).width;
    list.Width(4 * cellWidth + 5 + 4);
    PumpPendingMessages();
    EXPECT_TRUE(VerticalBar().Visible());
    // The fourth cell has wrapped to the start of the second row.
    EXPECT_EQ(list.ItemRect(4), Ex_AdjustRect(list.ItemRect(1), 0, list.ItemRect(1).height));
}

TEST_F(ListViewTest, TheHeaderIsAsHighAsItsTitlesOrItsIcons) {
    const auto icons = RedIcon(24);
    list.Create(window, kList);
    list.InsertColumn("A");
    list.InsertItem("1");
    const int textHeader = list.ItemRect(1).height + 3;
    // The icons come first, so the second round also checks that the header shrinks again. Icons
    // of 24 pixels give a header of 30.
    for (const auto& [images, header] : {std::pair{icons.get(), 30}, {nullptr, textHeader}}) {
        list.SetImageLists({.header = images});
        list.Update();
        const Point top{kList.x + 10, kList.y + 2 + header};
        EXPECT_EQ(list.HitTest(top).item, 1) << header;
        EXPECT_EQ(list.HitTest({top.x, top.y - 1}).item, 0) << header;
    }
}

TEST_F(ListViewTest, TheIconViewRewrapsDownToOneCellToARow) {
    Fill(20, {.view = ListViewKind::Icon});
    const auto icons = RedIcon(32);
    list.SetImageLists({.items = icons.get()});
    list.SetCellIcon(2, 1, 0);
    list.Update();
    const RectI first = list.ItemRect(1);
    EXPECT_EQ(list.ItemRect(2), Ex_AdjustRect(first, first.width, 0));
    EXPECT_EQ(CountPixels(host, PlaceOf(2), kRed), 32 * 32);
    Click(window, On(4));
    EXPECT_EQ(list.CurrentItem(), 4);

    list.Width(40);
    // Too narrow for two cells, yet a row still holds one, so item 2 moves below item 1.
    EXPECT_EQ(list.ItemRect(2), Ex_AdjustRect(first, 0, first.height));
    list.EnsureVisible(20);
    EXPECT_EQ(list.HitTest({kList.x + 5, kList.Bottom() - 5}).item, 20);
}

TEST_F(ListViewTest, TheTabKeyFramesTheCurrentRowOnce) {
    Fill(3, {.view = ListViewKind::List});
    list.CurrentItem(2);
    // The row is filled with blue, so other colours along its top edge belong to the focus frame.
    const RectI topEdge{PlaceOf(2).x, PlaceOf(2).y, 100, 1};
    host.Focus(nullptr);
    PressKey(window, VK_TAB);
    EXPECT_GT(CountInk(host, topEdge, kBlue), 0);
    // Redraws the row, and the frame does not come back with it.
    list.SetCellText(2, 1, "again");
    EXPECT_EQ(CountInk(host, topEdge, kBlue), 0);
}

TEST_F(ListViewTest, AHundredThousandItemsLeaveRoomInTheMessageQueue) {
    constexpr int kMany = 100'000;
    Fill(0);
    // No messages are handled during the loop. Windows limits a thread's queue to 10,000 posted
    // messages by default, so posting one for each item would overflow it and lose later ones.
    for (int item = 1; item <= kMany; ++item) list.InsertItem("item");
    list.EnsureVisible(kMany);
    // The scrolled offset is correct at once, before any waiting message has been dispatched.
    EXPECT_EQ(VerticalBar().Position(), -list.ItemRect(1).y);
    EXPECT_EQ(PlaceOf(kMany).Bottom(), kList.Bottom() - 2);
    EXPECT_GT(CountInk(host, {kList.x + 4, PlaceOf(kMany).y, 40, 14}, kWhite), 0);

    int waiting = 0;
    for (MSG message; PeekMessageW(&message, window, 0, 0, PM_REMOVE); ++waiting) {
        DispatchMessageW(&message);
    }
    EXPECT_LT(waiting, 100);
}

}  // namespace
