/*
 * Opens, closes and destroys windows through the runtime and checks their styles, events, enabled
 * state and message loops. A dialog's OpenWindowFromData and RunMessageLoop return only when their
 * loop ends, so what should happen meanwhile is scheduled beforehand with FromTheLoop, which uses
 * the fixture's timer. That timer belongs to the startup window, which therefore has to be loaded
 * first. Handlers write to the shared `events` string or check the state on the spot.
 */
#include "app/runtime/window_loader.h"

#include <thread>

#include "base/message_loop.h"
#include "tests/app/runtime/runtime_fixture.h"
#include "tests/support/fatal_box.h"

namespace {

class WindowLoader : public RuntimeTest {
protected:
    // Runs the action once, from inside whichever message loop comes next.
    void FromTheLoop(std::function<void()> action) {
        timer.TimerTick = [this, action = std::move(action)] {
            // The timer stops before the action runs, because an action may enter another message
            // loop, where a further tick would start it again.
            WriteUnitProperty(window, timer, TimerIntervalMs, 0);
            action();
        };
        WriteUnitProperty(window, timer, TimerIntervalMs, 1);
    }
};

}  // namespace

TEST_F(WindowLoader, MakesAFramelessWindowWithATaskbarButton) {
    LoadStartupWindow(window);
    const HWND handle = GetUnitHandle(window);

    WINDOWINFO info = {.cbSize = sizeof info};
    GetWindowInfo(handle, &info);
    // Position {50, 60} plus size {301, 200} gives the right edge 351 and the bottom edge 260. The
    // client area must match it too, which leaves no room for a frame.
    const RECT expected = {50, 60, 351, 260};
    EXPECT_TRUE(EqualRect(&info.rcWindow, &expected) && EqualRect(&info.rcClient, &expected));
    EXPECT_EQ(info.dwStyle & (WS_VISIBLE | WS_THICKFRAME), DWORD{WS_VISIBLE});
    EXPECT_TRUE(info.dwExStyle & WS_EX_APPWINDOW);
    EXPECT_EQ(FindWindowW(nullptr, L"窗口"), handle);
    EXPECT_NE(GetClassLongPtrW(handle, GCLP_HICONSM), 0u);

    // The window has a hidden owner, and an owned window gets a taskbar button only through
    // WS_EX_APPWINDOW.
    const HWND owner = GetWindow(handle, GW_OWNER);
    EXPECT_TRUE(owner && !IsWindowVisible(owner));
}

TEST_F(WindowLoader, RaisesEachEventOnceWhileTheUnitsExist) {
    HWND timerWindow = nullptr;
    window.WindowCreated = [&] {
        timerWindow = GetUnitHandle(window, timer);
        events += ReadUnitProperty(window, UnitShown) ? "shown " : "created ";
    };
    window.WindowDestroying = [&] {
        events += IsWindow(GetUnitHandle(window, timer)) ? "destroying " : "gone ";
        // Destroying the window again from its own handler must not raise the event a second time.
        DestroyUnit(window);
    };
    LoadStartupWindow(window);
    LoadStartupWindow(window);
    DestroyUnit(window);
    DestroyUnit(window);

    // The mark is "created", not "shown", so the event comes before the window is visible. The
    // second load and the second destruction add nothing.
    EXPECT_EQ(events, "created destroying ");
    EXPECT_FALSE(IsWindow(timerWindow));
}

TEST_F(WindowLoader, AWindowMayBeDestroyedWhileItIsBeingBuilt) {
    LoadStartupWindow(window);
    second.WindowCreated = [&] { DestroyWindow(GetUnitHandle(second)); };
    OpenWindowFromData(second, true);

    EXPECT_EQ(FindLoadedWindow(second), nullptr);
    // The dialog was gone before its loop could wait for it, yet the window it disabled must be
    // usable again.
    EXPECT_TRUE(IsWindowEnabled(GetUnitHandle(window)));
}

TEST_F(WindowLoader, TheLoopEndsWithTheLastWindowEvenIfThatIsClosedByASentMessage) {
    LoadStartupWindow(window);
    OpenWindowFromData(second, false);
    // Declared outside the action, since a jthread joins when destroyed: joining inside the action
    // would block the thread that has to answer WM_CLOSE.
    std::jthread closer;
    FromTheLoop([&] {
        DestroyUnit(window);
        // A message sent from another thread is handled inside GetMessage without being returned
        // by it, so the loop cannot rely on seeing WM_CLOSE to notice that the last window has
        // gone.
        closer = std::jthread(SendMessageW, GetUnitHandle(second), WM_CLOSE, 0, 0);
    });
    RunMessageLoop();
    EXPECT_EQ(FindLoadedWindow(second), nullptr);
}

TEST_F(WindowLoader, ADialogDisablesTheOthersAndHandsTheActivationBack) {
    LoadStartupWindow(window);
    const HWND owner = GetUnitHandle(window);
    // This window was disabled before any dialog opened and must still be so afterwards: closing a
    // dialog enables only what that dialog disabled.
    const UniqueWindow disabled(CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_DISABLED, 0, 0, 9,
                                                9, nullptr, nullptr, nullptr, nullptr));
    second.WindowCreated = [&] { EXPECT_FALSE(IsWindowEnabled(owner)); };

    const std::function<void()> waysToClose[] = {
        [&] { DestroyUnit(second); },
        [&] { SendMessageW(GetUnitHandle(second), WM_SYSCOMMAND, SC_CLOSE, 0); },
        [&] {
            // As after a closing effect, when the window is hidden before it hears of WM_CLOSE.
            ShowWindow(GetUnitHandle(second), SW_HIDE);
            EXPECT_TRUE(IsWindowEnabled(owner));
            DestroyUnit(second);
        },
    };
    for (const auto& close : waysToClose) {
        FromTheLoop([&] {
            EXPECT_FALSE(IsWindowEnabled(owner));
            EXPECT_EQ(GetActiveWindow(), GetUnitHandle(second));
            // Opening a dialog that is already open has to return at once, because the call that
            // closes it comes next.
            OpenWindowFromData(second, true);
            close();
        });
        OpenWindowFromData(second, true);

        EXPECT_EQ(FindLoadedWindow(second), nullptr);
        EXPECT_TRUE(IsWindowEnabled(owner));
        EXPECT_FALSE(IsWindowEnabled(disabled.get()));
        EXPECT_EQ(GetActiveWindow(), owner);
    }
}

// The dialog's loop takes WM_QUIT off the queue, so it has to be posted again for the main loop,
// which then returns although the startup window is still loaded.
TEST_F(WindowLoader, ARequestToQuitClosesADialogAndReachesTheMainLoop) {
    LoadStartupWindow(window);
    FromTheLoop([] { PostQuitMessage(0); });
    OpenWindowFromData(second, true);
    EXPECT_EQ(FindLoadedWindow(second), nullptr);

    RunMessageLoop();
    MSG quit;
    // Finding WM_QUIT shows that the main loop passed it on as well; removing it keeps it from
    // ending the loops of later tests on this thread.
    EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST_F(WindowLoader, AWindowAgreesToEndTheSessionAndHearsWhetherItEnds) {
    window.SessionEnded = [&](bool ending) { events += ending ? "ending " : "called-off "; };
    LoadStartupWindow(window);
    const HWND handle = GetUnitHandle(window);
    for (const LPARAM reason : {LPARAM{0}, LPARAM{ENDSESSION_LOGOFF}}) {
        EXPECT_EQ(SendMessageW(handle, WM_QUERYENDSESSION, 0, reason), TRUE);
    }
    // wParam tells whether the session really ends. The queries above left no mark, so only this
    // message raises the event.
    SendMessageW(handle, WM_ENDSESSION, FALSE, 0);
    SendMessageW(handle, WM_ENDSESSION, TRUE, 0);
    EXPECT_EQ(events, "called-off ending ");
}

TEST_F(WindowLoader, AskingForWhatIsNotLoadedIsFatal) {
    LoadStartupWindow(window);
    // A destroyed timer counts as not loaded, even though its window still is.
    DestroyUnit(window, timer);
    EXPECT_FATAL_ERROR(GetUnitHandle(second), "错误信息：窗口或组件尚未载入");
    EXPECT_FATAL_ERROR(GetUnitHandle(window, timer), "错误信息：窗口或组件尚未载入");
}

TEST(StartupWindow, OneThatCannotBeCreatedIsFatal) {
    // Without InitRuntime there is no window class.
    EXPECT_FATAL_ERROR(LoadStartupWindow({}), "错误信息：载入启动窗口失败");
}
