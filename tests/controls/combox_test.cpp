/*
 * Tests the drop-down list, from its frame drawing and popup placement to picking, closing and its
 * edit box. Pressing the list runs its popup until that closes, so WithPopup arranges an action
 * beforehand and returns when all is over. The fixture logs openings, closings and picks in one
 * string, which makes their order part of what is compared. Rows and items count from 1, so row 3
 * of the numerals shows \"2\".
 */
#include "controls/drop_down/combox.h"

#include <memory>
#include <vector>

#include "base/message_loop.h"
#include "controls/drop_down/popup.h"
#include "controls/drop_down/skin.h"
#include "controls/list_view/list_view.h"
#include "engine/drawing/image.h"
#include "engine/tree/messages.h"
#include "engine/window/native_window.h"
#include "tests/support/host_fixture.h"

namespace {

constexpr RectI kBox{20, 20, 58, 26};
constexpr RectI kOtherBox{120, 20, 58, 26};

HWND Popup() {
    // Looked up at every call, since each opening may bring another window; null while none is
    // visible.
    return VisibleWindow("Ri_ZeriraZE_Combox");
}

Ex_ListView& PopupList() {
    // The list is the last element of the popup's window. The popup has to be open, as nothing
    // here checks for null.
    return static_cast<Ex_ListView&>(*Ex_WindowFromHwnd(Popup())->LastElement());
}

RectI PlaceOfRow(int row) {
    // Item places are relative to the list, mouse positions to the popup; the 3 pixels make up for
    // the popup's frame.
    return Ex_AdjustRect(PopupList().ItemRect(row), 3, 3);
}

Point OnRow(int row) {
    // To the right of the digits, so the pixel there shows the row's fill alone.
    return {PlaceOfRow(row).x + 30, PlaceOfRow(row).y + 8};
}

void ClickRow(int row) {
    Click(Popup(), OnRow(row));
}

void Escape() {
    PressKey(Popup(), VK_ESCAPE);
}

// "0", "1" and so on.
std::vector<std::string> Numerals(int count) {
    std::vector<std::string> texts;
    for (int number = 0; number < count; ++number) texts.push_back(std::to_string(number));
    return texts;
}

// Presses the list, and acts in its popup.
void WithPopup(Ex_Combox& combox, std::function<void()> action) {
    // Set up before the press, because the press does not return while the popup is open. The
    // action, or what it sets off, has to close the popup, or the test would hang.
    const When open([] { return Popup() != nullptr; }, std::move(action));
    SendMouse(combox.Hwnd(), WM_LBUTTONDOWN, {combox.Left() + 50, combox.Top() + 10});
}

class ComboxTest : public HostTest {
protected:
    // The routines are set once, and outlast every Destroy.
    ComboxTest() {
        combox.SetDropDownHandler([this] { events += "open "; });
        combox.SetCloseUpHandler([this] { events += "close "; });
        combox.SetSelChangedHandler([this](int index) { events += std::to_string(index) + " "; });
        Create({.items = Numerals(60)});
    }

    void Create(ComboxOptions options) {
        combox.Destroy();
        combox.Create(window, kBox, std::move(options));
        // Cleared last, so that the log starts with what the test itself does.
        events.clear();
    }

    Ex_Combox combox;
    std::string events;
};

// Draws on a clear bitmap of the size, as an element's painting does.
BitmapPtr Painted(Size size, const std::function<void(Gdiplus::Graphics&)>& draw) {
    BitmapPtr bitmap = NewBitmap(size);
    Gdiplus::Graphics graphics(bitmap.get());
    UseSmoothDrawing(graphics);
    draw(graphics);
    return bitmap;
}

// Pixel for pixel, a stretched cell taken from the store must equal one drawn directly, at full
// and at partial opacity.
TEST(DropDownSkin, AKeptFrameCellIsTheCellDrawnAnew) {
    for (const FrameCell cell : {FrameCell::Normal, FrameCell::Hot}) {
        for (const Size size : {Size{58, 26}, {20, 26}, {131, 47}}) {
            for (const int alpha : {244, kOpaque}) {
                const BitmapPtr anew = Painted(size, [&](Gdiplus::Graphics& graphics) {
                    DrawFrameCell(graphics, cell, AtOrigin(size), alpha);
                });
                const BitmapPtr kept = Painted(size, [&](Gdiplus::Graphics& graphics) {
                    Ex_DrawImageAt(graphics, StretchedFrameCell(cell, size, alpha), AtOrigin(size));
                });
                int differing = 0;
                for (int y = 0; y < size.height; ++y) {
                    for (int x = 0; x < size.width; ++x) {
                        differing +=
                            Ex_GetPixel(anew.get(), {x, y}) != Ex_GetPixel(kept.get(), {x, y});
                    }
                }
                EXPECT_EQ(differing, 0) << size.width << "x" << size.height << " at " << alpha;
            }
        }
    }
}

// A list may take any size, and each size has its own look.
TEST(DropDownSkin, KeepsOnlyTheFrameCellsUsedLast) {
    constexpr Size kLargest{300, 100};
    const long long before = PrivateBytes();
    Gdiplus::Bitmap* last = nullptr;
    // A hundred widths, from 200 to 299, ask for a hundred different cells.
    for (int width = kLargest.width - 100; width < kLargest.width; ++width) {
        last = StretchedFrameCell(FrameCell::Hot, {width, kLargest.height});
    }
    // The same size gives back the same bitmap, so the latest cell was kept and not drawn again.
    EXPECT_EQ(StretchedFrameCell(FrameCell::Hot, {kLargest.width - 1, kLargest.height}), last);
    // An upper bound: the permitted number of cells, all taken at the largest size. Twice that is
    // allowed below for what else the process takes up.
    const long long kept = kKeptFrameCells * kLargest.width * kLargest.height * sizeof(Argb);
    EXPECT_LE(PrivateBytes() - before, 2 * kept);
}

TEST(DropDownBounds, GrowsWithTheItemsAndOpensAboveNearTheBottom) {
    constexpr RectI kWorkArea{0, 40, 800, 560};
    // A row takes 19 pixels and the frame 6: one item gives 25 and six give 120. Seven would give
    // 139 and are held at 130, the height of an empty list too. The work area ends at 600, so a
    // box at 444 just fits its popup (470 + 130), while one at 445 opens upwards, at 445 - 130 =
    // 315.
    const struct {
        int boxY;
        int items;
        int y;
        int height;
    } cases[] = {{100, 1, 126, 25},  {100, 6, 126, 120},  {100, 7, 126, 130},
                 {100, 0, 126, 130}, {444, 60, 470, 130}, {445, 60, 315, 130}};
    for (const auto& [boxY, items, y, height] : cases) {
        // At x = 790 the popup passes the right edge at 800, and is not moved.
        EXPECT_EQ(DropDownBounds({790, boxY, 58, 26}, items, kWorkArea),
                  (RectI{790, y, 58, height}));
    }
}

TEST_F(ComboxTest, ShowsTheSelectedItemThroughChangesToTheItems) {
    Create({.curSel = 2, .items = {"a", "b"}, .itemData = {7}});
    EXPECT_EQ(combox.Text(), "b");
    // Only 3, one past the last item, is a valid place; 0 and 5 are ignored.
    for (const int index : {0, 3, 5}) combox.InsertItem(index, "c", 9);
    EXPECT_EQ(combox.ItemCount(), 3);
    // The second item was given no data and has 0.
    EXPECT_EQ((std::vector{combox.ItemData(1), combox.ItemData(2), combox.ItemData(3)}),
              (std::vector{7, 0, 9}));

    // There is no item 4, so the selection stays at 2.
    combox.CurSel(4);
    combox.SetItemText(2, "B");
    combox.SetItemText(1, "A");
    EXPECT_EQ(combox.Text(), "B");
    combox.DeleteItem(3);
    // Removes the selected item itself, after which the one before it is shown.
    combox.DeleteItem(2);
    EXPECT_EQ(combox.Text(), "A");
    const RectI textArea{kBox.x + 4, kBox.y + 4, 30, 18};
    // Sampled to the right of the short text, as the background to count ink against.
    const COLORREF paper = ColorAt(host, {kBox.x + 30, kBox.y + 13});
    EXPECT_GT(CountInk(host, textArea, paper), 0);

    combox.DeleteItem(1);
    EXPECT_EQ(combox.Text(), "");
    EXPECT_EQ(CountInk(host, textArea, paper), 0);
    // Changes made by the program are not reported as picks.
    EXPECT_EQ(events, "");
}

// A box that has come back from its popup looks as one in the same state that has never been
// opened: the picked text, the arrow down, and lit.
TEST_F(ComboxTest, LooksAfterItsPopupAsAnotherOfTheSameState) {
    const auto looksLikeOneShowing = [&](int index) {
        // Lives for one comparison only, so its place is free for the next.
        Ex_Combox other;
        other.Create(window, kOtherBox, {.curSel = index, .items = Numerals(60)});
        Ex_Dispatch(&other, {EXM_MOUSEENTER});  // as hot as the box with the focus
        int differing = 0;
        for (int y = 0; y < kBox.height; ++y) {
            for (int x = 0; x < kBox.width; ++x) {
                differing += PixelAt(host, {kBox.x + x, kBox.y + y}) !=
                             PixelAt(host, {kOtherBox.x + x, kOtherBox.y + y});
            }
        }
        return differing;
    };
    WithPopup(combox, [] { ClickRow(7); });
    EXPECT_EQ(combox.Text(), "6");
    EXPECT_EQ(looksLikeOneShowing(7), 0);
    WithPopup(combox, Escape);
    EXPECT_EQ(looksLikeOneShowing(7), 0);
    // Another selection has to differ, which shows that the comparison can fail.
    EXPECT_GT(looksLikeOneShowing(3), 0);
}

TEST_F(ComboxTest, PicksByMouseOnlyButOpensByKeyToo) {
    WithPopup(combox, [] {
        // The box ends at 20 + 26 = 46 in the window, and the popup starts there with the same
        // left edge and width.
        EXPECT_EQ(WindowBounds(Popup()), (RectI{120, 146, 58, 130}));
        ClickRow(3);
    });
    EXPECT_EQ(combox.Text(), "2");
    // Picking the item already selected is reported again.
    WithPopup(combox, [] { ClickRow(3); });

    const When open([] { return Popup() != nullptr; },
                    [] {
                        MoveMouse(Popup(), OnRow(5));
                        // Neither the arrow, Enter nor Space picks the row under the mouse or
                        // closes the popup; only Esc ends it.
                        for (const UINT key : {VK_DOWN, VK_RETURN, VK_SPACE, VK_ESCAPE}) {
                            PressKey(Popup(), key);
                        }
                    });
    PressKey(window, VK_DOWN);
    PressKey(window, VK_SPACE);
    EXPECT_EQ(events, "open close 3 open close 3 open close ");
    EXPECT_EQ(combox.CurSel(), 3);
}

TEST_F(ComboxTest, ThePopupAppearsWithItsRowsDrawnAndTheSelectedOneInView) {
    // Six rows are in view, so for the last of 60 the first is 55. A text that is no item's
    // selects no row.
    const struct {
        const char* text;
        int current;
        int firstRow;
    } cases[] = {{"0", 1, 1}, {"59", 60, 55}, {"5", 6, 1}, {"none", 0, 1}};
    for (const auto& expected : cases) {
        combox.Text(expected.text);
        WithPopup(combox, [&] {
            const Ex_Window& popup = *PopupList().Host();
            EXPECT_EQ(PopupList().CurrentItem(), expected.current);
            for (int row = expected.firstRow; row < expected.firstRow + 6; ++row) {
                const COLORREF fill = ColorAt(popup, OnRow(row));
                const RectI digits{5, PlaceOfRow(row).y + 2, 20, 14};
                // The drawn position and the one that answers to the mouse must agree, also when
                // scrolled.
                EXPECT_EQ(PopupList().HitTest(OnRow(row)).item, row);
                // The selected row is the dark one, and the only one.
                EXPECT_EQ(GetRValue(fill) < 128, row == expected.current) << row;
                EXPECT_GT(CountInk(popup, digits, fill), 5) << row;
            }
            Escape();
        });
    }
}

TEST_F(ComboxTest, AReleaseOverARowPicksItWhereverThePressWas) {
    // Places in the popup, which does not exist yet.
    using Place = Point (*)();
    const Place row2 = [] { return OnRow(2); };
    const Place row4 = [] { return OnRow(4); };
    const Place thumb = [] { return Point{50, 20}; };
    const Place frame = [] { return Point{0, 20}; };
    const Place listBorder = [] { return Point{2, 20}; };
    // Where the release happens decides, wherever the press was, except that a press on the thumb
    // keeps the mouse for the scroll bar.
    const struct {
        const char* name;
        std::optional<Place> press;  // absent: the press that opened the popup is still held
        bool dragOntoRow;
        Place release;
        const char* picked;
    } cases[] = {
        {"the opening press, released on a row", {}, true, row2, "2 "},
        {"a press on a row, released on another", row4, true, row2, "2 "},
        {"a press on the frame, released on a row", frame, true, row2, "2 "},
        {"the opening press, released on the bar", {}, true, thumb, ""},
        {"the opening press, released on the frame", {}, true, frame, ""},
        {"a release beside the rows", {}, false, listBorder, ""},
        {"a drag from the thumb", thumb, true, row2, ""},
    };
    for (const auto& test : cases) {
        events.clear();
        WithPopup(combox, [&test] {
            if (test.press) SendMouse(Popup(), WM_LBUTTONDOWN, (*test.press)());
            if (test.dragOntoRow) MoveMouse(Popup(), OnRow(2));
            SendMouse(Popup(), WM_LBUTTONUP, test.release());
            // Anything that did not pick leaves the popup open.
            if (Popup()) Escape();
        });
        // The closing is logged before the pick, so a handler for the pick already finds the popup
        // gone.
        EXPECT_EQ(events, std::string("open close ") + test.picked) << test.name;
    }
}

TEST_F(ComboxTest, NothingElsePicks) {
    // The clicks after Esc and after deactivation reach a popup that is closing but still exists;
    // OnRow depends on that.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"the opening press, released on the box",
         [this] {
             SendMouse(window, WM_LBUTTONUP, {kBox.x + 50, kBox.y + 10});
         }},
        {"a right click", [] { RightClick(Popup(), OnRow(2)); }},
        {"a click after Esc", [] { Escape(), ClickRow(2); }},
        {"a click after deactivation", [this] { SetActiveWindow(window), ClickRow(2); }},
    };
    for (const auto& [name, input] : cases) {
        events.clear();
        WithPopup(combox, [&input = input] {
            input();
            if (Popup()) Escape();
        });
        EXPECT_EQ(events, "open close ") << name;
    }
}

TEST_F(ComboxTest, TheFirstPickStands) {
    // The second click arrives before the popup has gone and must not replace the first pick.
    WithPopup(combox, [] { ClickRow(2), ClickRow(4); });
    EXPECT_EQ(events, "open close 2 ");
}

TEST_F(ComboxTest, APickInAListOpenedOverAnotherIsItsOwn) {
    Ex_Combox other;
    other.Create(window, kOtherBox, {.items = Numerals(60)});
    WithPopup(combox, [&] {
        const HWND first = Popup();
        // Deactivating the first popup makes it close, but its loop is still on the stack when the
        // second list opens.
        SetActiveWindow(window);
        // Waits until the first window has gone, or Popup() could still find that one.
        const When second([first] { return Popup() && !IsWindow(first); }, [] { ClickRow(5); });
        SendMouse(window, WM_LBUTTONDOWN, CentreOf(other));
    });
    EXPECT_EQ(other.CurSel(), 5);
    // The first list logs no pick, though one was made while its own press was still being
    // handled.
    EXPECT_EQ(events, "open close ");
}

TEST_F(ComboxTest, IgnoresThePickOfAnItemThatHasGoneMeanwhile) {
    // The popup still shows the rows it was opened with, so row 2 can be clicked after its item
    // has gone.
    WithPopup(combox, [this] { combox.DeleteItem(2), ClickRow(2); });
    WithPopup(combox, [this] { combox.ClearItems(), ClickRow(2); });
    // The list is empty by now and has no row to aim at, hence a fixed point. The click closes the
    // popup without a pick.
    WithPopup(combox, [] { Click(Popup(), {20, 20}); });
    EXPECT_EQ(events, "open close open close open close ");
    EXPECT_EQ(combox.CurSel(), 1);
}

TEST_F(ComboxTest, AListDisabledWhileItsPopupIsOpenTakesNoPick) {
    // Disabled from within the popup's loop, so the check has to come at the pick and not just at
    // the opening.
    WithPopup(combox, [this] { combox.Disabled(true), ClickRow(2); });
    EXPECT_EQ(events, "open close ");
    EXPECT_EQ(combox.CurSel(), 1);
    EXPECT_EQ(combox.Text(), "0");
}

TEST_F(ComboxTest, ThePopupGoesWithItsListOrWindowOrTheProgram) {
    auto doomed = std::make_unique<Ex_Combox>();
    doomed->Create(window, kOtherBox, {.items = Numerals(3)});
    // Deletes the list while its own press is still being handled, so nothing of it may be used
    // once the popup's loop ends.
    WithPopup(*doomed, [&] { doomed.reset(); });
    EXPECT_FALSE(Popup());

    WithPopup(combox, [] { PostQuitMessage(0); });
    EXPECT_FALSE(Popup());
    MSG quit;
    // The popup's loop has to pass the request on. Removing it here also keeps it from ending the
    // next popup.
    EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));

    WithPopup(combox, [this] { DestroyWindow(window); });
    EXPECT_FALSE(Popup());
    // The close of the second opening is missing: a list destroyed with its window reports nothing
    // more.
    EXPECT_EQ(events, "open close open ");
}

TEST_F(ComboxTest, AnEditableListAndItsEditBoxFollowEachOther) {
    // Created hidden, so that showing the list has to show its edit box too.
    Create({.items = {"one", "two"}, .editable = true, .visible = false});
    combox.Visible(true);
    Ex_Edit& edit = *combox.EditHandle();
    host.SetFocusElement(combox);
    EXPECT_TRUE(edit.HasFocus() && combox.HasFocus());
    TypeText(window, L"t");
    // The caret starts before the text, so the typed letter comes first.
    EXPECT_EQ(combox.Text(), "tone");

    WithPopup(combox, [] { ClickRow(2); });
    EXPECT_EQ(edit.Text(), "two");
    combox.Width(100);
    // 2 pixels in from the left and 4 from the top; the width follows the list, 100 - 24 = 76,
    // which leaves room for the arrow.
    EXPECT_EQ(edit.Rect(), (RectF{22, 24, 76, 18}));
    for (const bool disabled : {true, false}) {
        combox.Disabled(disabled);
        // The edit box may follow a little later, hence the wait.
        EXPECT_TRUE(WaitUntil([&] { return edit.Disabled() == disabled; }));
    }
}

}  // namespace
