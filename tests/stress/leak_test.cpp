// What the application does again and again must leave it holding no more than it did after the
// first time, which may fill caches.
#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <vector>

#include "app/runtime/unit_properties.h"
#include "app/window_definitions.h"
#include "base/message_loop.h"
#include "base/one_based.h"
#include "tests/stress/environment.h"
#include "tests/stress/gallery.h"
#include "tests/stress/random_user.h"
#include "tests/support/application.h"

namespace {

constexpr int kRounds = 20;
constexpr int kSystemBytes = 4096;

struct HeapUse {
    int blocks = 0;
    long long bytes = 0;
};

HeapUse UseOf(HANDLE heap) {
    HeapUse use;
    HeapLock(heap);
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
        if (!(entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)) continue;
        ++use.blocks;
        use.bytes += entry.cbData;
    }
    HeapUnlock(heap);
    return use;
}

struct Holdings {
    int gdiHandles = GdiHandleCount();
    int windows = CountOf(ThreadWindows());
    HeapUse ours = UseOf(reinterpret_cast<HANDLE>(_get_heap_handle()));  // operator new's
    HeapUse process = UseOf(GetProcessHeap());                           // GDI+'s objects
};

// Windows stand for the USER objects, which Wine does not count: the program makes no menus or
// cursors of the system's own, and icons only at its start.
int UserWindowCount() {
    int count = 0;
    for (const HWND window : ThreadWindows()) {
        ++count;
        EnumChildWindows(
            window,
            [](HWND, LPARAM counter) {
                ++*reinterpret_cast<int*>(counter);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&count));
    }
    return count;
}

// Wine loads each of the system's cursors and icons at its first use, as three bitmaps that it
// keeps.
void LoadTheSystemsCursorsAndIcons() {
    for (const LPCWSTR cursor :
         {IDC_ARROW, IDC_IBEAM, IDC_WAIT, IDC_CROSS, IDC_UPARROW, IDC_SIZENWSE, IDC_SIZENESW,
          IDC_SIZEWE, IDC_SIZENS, IDC_SIZEALL, IDC_NO, IDC_HAND, IDC_APPSTARTING, IDC_HELP}) {
        LoadCursorW(nullptr, cursor);
    }
    for (const LPCWSTR icon :
         {IDI_APPLICATION, IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION, IDI_ASTERISK}) {
        LoadIconW(nullptr, icon);
    }
}

// Wine shares a pool of device contexts among the windows, which gains three handles whenever more
// windows hold one at once than ever before, and never shrinks. Boxes, menus and popups open over
// one another, but never as many as these.
void FillTheSystemsPoolOfWindowDcs() {
    constexpr int kWindows = 32;
    std::vector<UniqueWindow> windows;
    std::vector<HDC> dcs;
    for (int i = 0; i < kWindows; ++i) {
        windows.emplace_back(CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 1, 1, nullptr,
                                             nullptr, GetModuleHandleW(nullptr), nullptr));
        dcs.push_back(GetDC(windows.back().get()));
    }
    for (int i = 0; i < kWindows; ++i) ReleaseDC(windows[i].get(), dcs[i]);
}

// Wine makes the brush of each of the system's colours at its first use, and keeps it: that of the
// window frame, for one, when a tooltip is first shown.
void MakeTheSystemsColorBrushes() {
    for (int color = COLOR_SCROLLBAR; color <= COLOR_MENUBAR; ++color) GetSysColorBrush(color);
}

LRESULT CALLBACK CloseWhenDrawn(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
    // The loop of a menu or of a modal dialog runs idle once it has drawn what it shows.
    if (id == WM_ENTERIDLE && wParam == MSGF_MENU) EndMenu();
    if (id == WM_ENTERIDLE && wParam == MSGF_DIALOGBOX) {
        EndDialog(reinterpret_cast<HWND>(lParam), IDCANCEL);
    }
    return DefWindowProcW(window, id, wParam, lParam);
}

UniqueWindow NewWindowWithSystemMenu() {
    UniqueWindow window(CreateWindowExW(0, L"Static", L"", WS_POPUP | WS_SYSMENU | WS_VISIBLE, 0, 0,
                                        100, 100, nullptr, nullptr, GetModuleHandleW(nullptr),
                                        nullptr));
    SetWindowLongPtrW(window.get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CloseWhenDrawn));
    SetForegroundWindow(window.get());
    return window;
}

// Alt+Space opens the system's own menu of a window. At its first showing, Wine makes the fonts,
// pictures, brushes and pens that it draws the menu and its lit item with, and keeps them.
void ShowTheSystemsMenu() {
    const UniqueWindow window = NewWindowWithSystemMenu();
    SendMessageW(window.get(), WM_SYSCOMMAND, SC_KEYMENU, VK_SPACE);
}

// Wine's system menu has one command more than Windows', which opens a box about Wine. For the box,
// Wine loads its logo at 48 pixels, as three bitmaps, and makes a pen of the colour of a button's
// face; once the box has been drawn, its controls' look has brought six bitmaps of pictures too. It
// keeps them all. The random user gets there with Alt+Space and a click on the command.
void ChooseWhatOnlyWinesSystemMenuHas() {
    constexpr std::array<UINT, 6> kOfWindows{SC_RESTORE,  SC_MOVE,     SC_SIZE,
                                             SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE};
    const UniqueWindow window = NewWindowWithSystemMenu();
    const HMENU menu = GetSystemMenu(window.get(), FALSE);
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        const UINT command = GetMenuItemID(menu, i);
        const bool isCommand = command != 0 && command != static_cast<UINT>(-1);
        if (isCommand && std::ranges::find(kOfWindows, command) == kOfWindows.end()) {
            SendMessageW(window.get(), WM_SYSCOMMAND, command, 0);
        }
    }
}

// Opens a popup, and acts on it so that it closes.
void Visit(const std::function<void()>& open, const std::function<void(HWND)>& act) {
    bool acted = false;
    const When opened(OpenBox, [&] {
        acted = true;
        act(OpenBox());
    });
    open();
    ASSERT_TRUE(acted);
}

void Agree(HWND box) {
    PressKey(box, VK_TAB);
    PressKey(box, VK_RETURN);
}

void Escape(HWND window) {
    PressKey(window, VK_ESCAPE);
}

bool IsFading(const Ex_Window& host) {
    return host.Busy() || std::ranges::any_of(SiblingsFrom(host.FirstElement()),
                                              [](auto element) { return element->Transition(); });
}

class Leaks : public testing::Test {
protected:
    // A fade holds a picture of the old look, and that of the whole window takes no clicks.
    static void WaitForRest() {
        EXPECT_TRUE(WaitUntil([] { return !IsFading(*WindowHosts[kMainHost]); }));
    }

    static Holdings HoldingsAtRest() {
        WaitForRest();
        return {};
    }

    static void ExpectNoneIn(const std::function<void()>& round) {
        round();
        const Holdings before = HoldingsAtRest();
        for (int i = 0; i < kRounds && !HasFailure(); ++i) {
            WaitForRest();
            round();
        }
        ExpectSame(before, HoldingsAtRest());
    }

    static void ExpectSame(const Holdings& before, const Holdings& after) {
        EXPECT_EQ(after.gdiHandles, before.gdiHandles);
        EXPECT_EQ(after.windows, before.windows);
        EXPECT_EQ(after.ours.blocks, before.ours.blocks);
        EXPECT_EQ(after.ours.bytes, before.ours.bytes);
        // The system's own few come and go, but a leak is at least a block in every round.
        EXPECT_LE(after.process.blocks - before.process.blocks, kRounds / 4);
        EXPECT_LE(after.process.bytes - before.process.bytes, kSystemBytes);
    }

    // Ends idle, with the lists at zero.
    void CountDown(int hours, int minutes, int seconds) {
        CountdownLists[kHourList]->CurSel(hours + 1);
        CountdownLists[kMinuteList]->CurSel(minutes + 1);
        CountdownLists[kSecondList]->CurSel(seconds);
        Visit([] { Click(*CommandButtons[kConfirmCountdownButton]); }, Agree);
        Click(*CommandButtons[kStartButton]);
        while (ReadUnitProperty(MainWindow, CountdownTimer, TimerIntervalMs) > 0) {
            app.Pass(60);
            PumpPendingMessages();
        }
        EXPECT_EQ(std::exchange(app.power.requests, {}).size(), 1u);
        Click(*CommandButtons[kCancelButton]);
    }

    Application app{MakeDateTime(2026, 1, 5, 14, 37, 25)};
};

TEST_F(Leaks, NoneInTheSkinWindow) {
    ExpectNoneIn([] {
        Visit([] { Click(*TitleButtons[kSkinButton]); },
              [](HWND skin) {
                  Click(*ColorButtons[3]);
                  PostMessageW(skin, WM_CLOSE, 0, 0);
              });
    });
}

TEST_F(Leaks, NoneInAMessageBox) {
    ExpectNoneIn([] { Visit([] { Click(*CommandButtons[kConfirmCountdownButton]); }, Escape); });
}

TEST_F(Leaks, NoneInADropDownList) {
    ExpectNoneIn([] {
        Visit([] { Click(*CountdownLists[kMinuteList]); },
              [](HWND list) {
                  TurnWheel(list, 1);
                  TurnWheel(list, -1);
                  Escape(list);
              });
    });
}

TEST_F(Leaks, NoneInAMenu) {
    ExpectNoneIn([] {
        Visit([] { RightClick(Application::Window(), CentreOf(*DateBox)); },
              [](HWND menu) { Click(*Ex_WindowFromHwnd(menu)->LastElement()); });
    });
}

// The longest, of 20 hours or 72,000 ticks, takes minutes and is left to scripts/soak.
TEST_F(Leaks, NoneInACountdown) {
    CountDown(0, 1, 59);
    const Holdings before = HoldingsAtRest();
    CountDown(EnvironmentNumber("TARNWICK_HOURS", 1) - 1, 59, 59);
    ExpectSame(before, HoldingsAtRest());
}

// Random input reaches every corner of every control, and leaves caches as full as they get. From
// its first tenth on, what the process holds between two openings of the window may still grow a
// little, but not with the length of the run. The first few hundred events warm up caches of the
// system's own, so the run is longer than most.
TEST(RandomInputToEveryControl, HoldsNoMoreAtTheEndThanEarlyOn) {
    struct Sample {
        int gdiHandles = GdiHandleCount();
        int userObjects = UserWindowCount();
        long long privateBytes = PrivateBytes();
    };
    LoadTheSystemsCursorsAndIcons();
    FillTheSystemsPoolOfWindowDcs();
    MakeTheSystemsColorBrushes();
    ShowTheSystemsMenu();
    ChooseWhatOnlyWinesSystemMenuHas();
    constexpr int kEvents = 3000;
    RandomUser user(kEvents);
    std::optional<Gallery> gallery;
    std::optional<Sample> early;
    Sample late;
    const auto meddle = [&] {
        if (gallery && user.Luck().OneIn(2)) gallery->Meddle();
    };
    user.Run({.ownGesture = meddle}, [&] {
        gallery.emplace(user.Luck()).Run();
        gallery.reset();
        PumpPendingMessages();
        late = {};
        if (!early && user.Events() >= user.Length() / 10) early = late;
    });
    ASSERT_TRUE(early);
    std::printf("GDI handles %d -> %d, windows %d -> %d, private memory %lld -> %lld KiB\n",
                early->gdiHandles, late.gdiHandles, early->userObjects, late.userObjects,
                early->privateBytes / 1024, late.privateBytes / 1024);
    // What the system fills as it goes is filled before the run.
    constexpr int kGdiMargin = 10;
    constexpr long long kMemoryMargin = 4 << 20;
    EXPECT_LE(late.gdiHandles - early->gdiHandles, kGdiMargin);
    EXPECT_LE(late.userObjects, early->userObjects);
    EXPECT_LE(late.privateBytes - early->privateBytes, kMemoryMargin);
}

}  // namespace
