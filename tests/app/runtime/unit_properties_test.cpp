/*
 * Writes properties of a live window, its timer and its tray icon, and compares what reads back
 * with what Windows itself reports. The fixture loads the window before each test, so its units
 * have handles from the start. Events are observed through handlers that add marks to the shared
 * `events` string, whose order is then compared. Several tests act behind the runtime's back, by
 * replaying a message, destroying a handle or removing an icon, to show that a property follows
 * the real state and not just the last value written.
 */
#include "app/runtime/unit_properties.h"

#include <utility>

#include "base/message_loop.h"
#include "tests/app/runtime/runtime_fixture.h"
#include "tests/support/notification_area.h"

namespace {

class UnitProperties : public RuntimeTest {
protected:
    // The base must go first: it calls InitRuntime, without which there is no window class to load
    // the window with.
    void SetUp() override {
        RuntimeTest::SetUp();
        LoadStartupWindow(window);
    }

    std::pair<int, int> Position() const {
        return {ReadUnitProperty(window, UnitX), ReadUnitProperty(window, UnitY)};
    }
};

}  // namespace

TEST_F(UnitProperties, CentringRestoresAVisibleWindowAndLeavesAHiddenOne) {
    // 301 and 200 are the size given in the fixture. The division drops the half: on a screen 1920
    // wide, x is (1920 - 301) / 2 = 809.
    const std::pair centre((GetSystemMetrics(SM_CXSCREEN) - 301) / 2,
                           (GetSystemMetrics(SM_CYSCREEN) - 200) / 2);
    const HWND handle = GetUnitHandle(window);
    for (const PlacementKind from :
         {PlacementKind::Normal, PlacementKind::Minimized, PlacementKind::Maximized}) {
        // Each pass starts away from the centre, so that a window left there by the pass before
        // cannot satisfy the check below.
        WriteUnitProperty(window, UnitX, 7);
        WriteUnitProperty(window, UnitY, 9);
        EXPECT_EQ(Position(), std::pair(7, 9));
        WriteUnitProperty(window, WindowPlacement, from);
        EXPECT_EQ(IsIconic(handle) != FALSE, from == PlacementKind::Minimized);
        EXPECT_EQ(IsZoomed(handle) != FALSE, from == PlacementKind::Maximized);

        WriteUnitProperty(window, WindowPlacement, PlacementKind::Centred);
        EXPECT_FALSE(IsIconic(handle) || IsZoomed(handle));
        EXPECT_EQ(Position(), centre);
    }

    WriteUnitProperty(window, UnitShown, false);
    // While the window is hidden the placement is only remembered: it reads back as Minimized, but
    // nothing is shown or minimized.
    WriteUnitProperty(window, WindowPlacement, PlacementKind::Minimized);
    EXPECT_FALSE(IsWindowVisible(handle) || IsIconic(handle));
    EXPECT_EQ(ReadUnitProperty(window, WindowPlacement), PlacementKind::Minimized);
}

TEST_F(UnitProperties, ATimerIsNotRestartedByItsOwnPeriod) {
    int ticks = 0;
    timer.TimerTick = [&] { ++ticks; };
    // Were each of these writes to restart the period, it would never run out.
    while (ticks < 2) {
        WriteUnitProperty(window, timer, TimerIntervalMs, 200);
        // WM_TIMER arrives only through the message queue, so without pumping `ticks` would stay
        // at 0 and the loop would not end.
        PumpPendingMessages();
        Sleep(1);
    }
    EXPECT_EQ(ReadUnitProperty(window, timer, TimerIntervalMs), 200);
}

TEST_F(UnitProperties, AStoppedTimerIgnoresATickThatWasOnItsWay) {
    timer.TimerTick = Note("tick");
    WriteUnitProperty(window, timer, TimerIntervalMs, 1);
    MSG tick;
    // Waits for a real tick and keeps the message, so that the same one can be dispatched again
    // after the timer has stopped.
    GetMessageW(&tick, GetUnitHandle(window, timer), WM_TIMER, WM_TIMER);
    DispatchMessageW(&tick);

    // A negative period stops the timer and reads back as 0.
    WriteUnitProperty(window, timer, TimerIntervalMs, -5);
    DispatchMessageW(&tick);
    EXPECT_EQ(events, "tick ");
    EXPECT_EQ(ReadUnitProperty(window, timer, TimerIntervalMs), 0);
    // KillTimer fails because the system no longer has this timer, so stopping did more than
    // ignore the late tick.
    EXPECT_FALSE(KillTimer(tick.hwnd, tick.wParam));
}

TEST_F(UnitProperties, ATimerThatTheSystemDoesNotStartHasNoPeriod) {
    // A window that is gone takes no timer.
    DestroyWindow(GetUnitHandle(window, timer));
    WriteUnitProperty(window, timer, TimerIntervalMs, 200);
    // 0 and not 200: a period is kept only if the system started the timer.
    EXPECT_EQ(ReadUnitProperty(window, timer, TimerIntervalMs), 0);
}

TEST_F(UnitProperties, AnIconIsThereOnlyWhileItIsMeantToBeAlsoOnANewTaskbar) {
    const HWND unit = GetUnitHandle(window, icon);
    // The sequence includes showing an icon that is already shown, and showing one again after
    // hiding it.
    for (const bool shown : {false, true, true, false, true}) {
        WriteUnitProperty(window, icon, TrayIconShown, shown);
        EXPECT_EQ(IsInNotificationArea(unit), shown);

        // Removes the icon without the unit's knowledge, as a restarted taskbar would have lost
        // it. The announcement must bring back a shown icon and leave a hidden one out.
        TouchTrayIcon(unit, NIM_DELETE);
        SendMessageW(GetUnitHandle(window), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
        EXPECT_EQ(IsInNotificationArea(unit), shown);
    }

    // The last pass left the icon shown, so it is the destruction that takes it out of the area.
    DestroyUnit(window, icon);
    EXPECT_FALSE(IsInNotificationArea(unit));
}

TEST_F(UnitProperties, AnIconThatTheAreaRefusesIsNotShownUntilANewTaskbarTakesIt) {
    const HWND unit = GetUnitHandle(window, icon);
    const auto announceTaskbar = [&] {
        SendMessageW(GetUnitHandle(window), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    };
    {
        // The area refuses icons for as long as this object lives, which is why the block ends
        // before the last announcement.
        const RefusingNotificationArea refusing;
        WriteUnitProperty(window, icon, TrayIconShown, true);
        EXPECT_FALSE(ReadUnitProperty(window, icon, TrayIconShown));
        announceTaskbar();
        EXPECT_FALSE(ReadUnitProperty(window, icon, TrayIconShown));
    }
    EXPECT_FALSE(IsInNotificationArea(unit));

    announceTaskbar();
    // Nothing has written the property since the refusal: the earlier wish to show the icon was
    // kept and is met now.
    EXPECT_TRUE(ReadUnitProperty(window, icon, TrayIconShown));
    EXPECT_TRUE(IsInNotificationArea(unit));
}

TEST_F(UnitProperties, TheMouseOverAnIconRaisesItsEvents) {
    icon.TrayLeftUp = Note("left");
    icon.TrayDoubleClick = Note("double");
    icon.TrayRightUp = Note("right");
    icon.TrayMouseMove = [&](Point cursor) { events += std::to_string(cursor.x) + ' '; };
    SetCursorPos(123, 45);
    // Five messages leave four marks, since pressing the left button raises no event. The move
    // reports the cursor's x, 123, as set above.
    for (const int message :
         {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONUP}) {
        SendTrayMouseMessage(GetUnitHandle(window, icon), static_cast<UINT>(message));
    }
    EXPECT_EQ(events, "123 left double right ");
}
