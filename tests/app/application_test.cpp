#include "tests/support/application.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/runtime/unit_properties.h"
#include "app/runtime/window_loader.h"
#include "app/settings.h"
#include "app/task.h"
#include "app/window_definitions.h"
#include "base/message_loop.h"
#include "tests/support/notification_area.h"

namespace {

using Reply = std::function<void(HWND box)>;

void Yes(HWND box) {
    PressAlt(box, L'y');
}

void No(HWND box) {
    PressAlt(box, L'n');
}

void Ok(HWND box) {
    PressKey(box, VK_TAB);
    PressKey(box, VK_RETURN);
}

void Enter(HWND box) {
    PressKey(box, VK_RETURN);
}

void Esc(HWND box) {
    PressKey(box, VK_ESCAPE);
}

void Close(HWND window) {
    SendMessageW(window, WM_CLOSE, 0, 0);
}

// Clicks the button and replies to the box that opens. Returns its message; empty if none opened.
std::string ClickAndReply(const Ex_Element& button, const Reply& reply) {
    std::string message;
    const When asked(OpenBox, [&] {
        const HWND box = OpenBox();
        message = dynamic_cast<Ex_Label&>(*Ex_WindowFromHwnd(box)->LastElement()).Text();
        reply(box);
    });
    Click(button);
    return message;
}

// Real ticks come only while messages are dispatched, so a test that counts them dispatches none
// between starting a task and its last check.
class App : public testing::Test {
protected:
    App() { Open(); }

    void Open(std::string_view settings = {}, int second = 25) {
        app.reset();
        app.emplace(MakeDateTime(2026, 1, 5, 14, 37, second), settings);
    }

    static Ex_GlowButton& Button(int number) { return *CommandButtons[number]; }

    static void ConfirmClockTime(int hour, int minute) {
        HourMinuteLists[kHourList]->CurSel(hour + 1);
        HourMinuteLists[kMinuteList]->CurSel(minute + 1);
        ClickAndReply(Button(kConfirmClockTimeButton), Yes);
    }

    static void ConfirmCountdown(Countdown length) {
        CountdownLists[kHourList]->CurSel(length.hours + 1);
        CountdownLists[kMinuteList]->CurSel(length.minutes + 1);
        CountdownLists[kSecondList]->CurSel(length.seconds);
        ClickAndReply(Button(kConfirmCountdownButton), Ok);
    }

    // The names of what is enabled, of the controls that a task affects.
    static std::string Enabled() {
        std::string names;
        const auto note = [&](const Ex_Element& element, const char* name) {
            if (!element.Disabled()) names += std::string(name) + ' ';
        };
        note(*GroupBoxes[kClockTimeGroup], "clock-frame");
        note(*GroupBoxes[kCountdownGroup], "countdown-frame");
        note(*DateBox, "date");
        for (const auto& list : HourMinuteLists) note(*list, "list");
        for (const auto& list : CountdownLists) note(*list, "list");
        note(Button(kConfirmClockTimeButton), "confirm");
        note(Button(kConfirmCountdownButton), "confirm");
        note(Button(kStartButton), "start");
        note(Button(kCancelButton), "cancel");
        return names;
    }
    static constexpr std::string_view kIdle =
        "clock-frame countdown-frame date list list list list list confirm confirm ";

    // Whether the one and only power request, an unforced power-off, comes at that very tick.
    testing::AssertionResult PowersOffAtTick(int tick) {
        app->Pass(tick - 1);
        if (!app->power.requests.empty()) return testing::AssertionFailure() << "too early";
        app->Pass(1);
        if (app->power.requests.empty()) return testing::AssertionFailure() << "not in time";
        app->Pass(5);
        const std::vector<FakePower::Request> once{{PowerAction::PowerOff, false}};
        return testing::AssertionResult(app->power.requests == once) << "other requests";
    }

    std::optional<Application> app;
};

}  // namespace

TEST_F(App, OpensIdleAtTheCurrentTime) {
    EXPECT_EQ(DateBox->Text(), "2026年1月5日");
    EXPECT_EQ(ShownTarget(), MakeDateTime(2026, 1, 5, 14, 37));
    EXPECT_EQ(ShownCountdown(), (Countdown{1, 37, 25}));
    EXPECT_EQ(Enabled(), kIdle);
    EXPECT_EQ(WindowHosts[kMainHost]->BkColor(), 15313230u);

    Open("[color]\ndeploy=abc\n", 0);
    EXPECT_EQ(CountdownLists[kSecondList]->Text(), "1");
    EXPECT_EQ(WindowHosts[kMainHost]->BkColor(), RGB(0, 0, 0));
}

TEST_F(App, OnlyTheCalendarChangesTheDate) {
    Click(*DateBox);
    TypeText(app->Window(), L"1\b\b");
    PressKey(app->Window(), VK_DELETE);
    EXPECT_EQ(DateBox->Text(), "2026年1月5日");

    ASSERT_TRUE(CalendarPopup->Visible());
    Click(*CalendarPopup);
    EXPECT_EQ(DateBox->Text(), "2026年1月7日");
    EXPECT_FALSE(CalendarPopup->Visible());

    Click(*DateBox);
    EXPECT_TRUE(CalendarPopup->Visible());
    PressKey(app->Window(), VK_TAB);
    EXPECT_FALSE(CalendarPopup->Visible());
}

TEST_F(App, NothingButConsentConfirmsATask) {
    for (const auto reply : {No, Enter, Esc, Close}) {
        EXPECT_NE(ClickAndReply(Button(kConfirmClockTimeButton), reply), "");
        EXPECT_EQ(Enabled(), kIdle);
    }
    for (const auto reply : {Enter, Esc, Close}) {
        EXPECT_NE(ClickAndReply(Button(kConfirmCountdownButton), reply), "");
        EXPECT_EQ(Enabled(), kIdle);
    }
}

TEST_F(App, AClockTimeFiresAtTheStartOfItsMinute) {
    app->Pass(22 * 60);
    ConfirmClockTime(15, 0);
    EXPECT_EQ(Enabled(), "clock-frame start ");
    Click(Button(kStartButton));
    EXPECT_EQ(Enabled(), "clock-frame cancel ");
    EXPECT_TRUE(PowersOffAtTick(35));
    EXPECT_EQ(StatusLine->Text(),
              "状态： 2026年1月5日15时0分关闭计算机      现在时间：2026年1月5日15时0分0秒");
}

TEST_F(App, AClockTimeStartedInItsLastSecondStillFires) {
    Open({}, 59);
    ConfirmClockTime(14, 37);
    Click(Button(kStartButton));
    EXPECT_TRUE(PowersOffAtTick(1));
}

TEST_F(App, TheLongestStatusIsShownToItsEnd) {
    app->clock.now = MakeDateTime(2026, 12, 28, 23, 58, 57);
    DateBox->Text("2026年12月28日");
    ConfirmClockTime(23, 59);
    Click(Button(kStartButton));
    app->Pass(1);
    const auto whole = Ex_MeasureString(WindowHosts[kMainHost]->Ex_WindowGraphics(),
                                        StatusLine->TextW(), StatusLine->Font(), nullptr, {});
    EXPECT_LT(whole.value().width, StatusLine->Rect().width);

    Click(Button(kCancelButton));
    EXPECT_EQ(StatusLine->FontSize(), kDefaultFontSize);
}

// The question lets messages through, and whatever they change, the task is what it names.
TEST_F(App, WhatChangesUnderTheQuestionMovesNothing) {
    HourMinuteLists[kHourList]->CurSel(15 + 1);
    HourMinuteLists[kMinuteList]->CurSel(2 + 1);
    ClickAndReply(Button(kConfirmClockTimeButton), [](HWND box) {
        HourMinuteLists[kHourList]->CurSel(1);
        HourMinuteLists[kMinuteList]->CurSel(1);
        Yes(box);
    });
    EXPECT_EQ(ShownTarget(), MakeDateTime(2026, 1, 5, 15, 2));
    Click(Button(kStartButton));
    EXPECT_TRUE(PowersOffAtTick(24 * 60 + 35));

    Open();
    CountdownLists[kHourList]->CurSel(1);
    CountdownLists[kMinuteList]->CurSel(1);
    CountdownLists[kSecondList]->CurSel(3);
    ClickAndReply(Button(kConfirmCountdownButton), [](HWND box) {
        CountdownLists[kSecondList]->CurSel(60);
        Ok(box);
    });
    Click(Button(kStartButton));
    EXPECT_TRUE(PowersOffAtTick(3));
}

// A row picked in a list's popup, and a click on the confirmation that comes before the list has
// heard of the pick: the question is answered first, with the time that it names.
TEST_F(App, APickThatLandsAfterTheConfirmationMovesNothing) {
    HourMinuteLists[kHourList]->CurSel(15 + 1);
    HourMinuteLists[kMinuteList]->CurSel(2 + 1);
    const auto popup = [] { return VisibleWindow("Ri_ZeriraZE_Combox"); };
    const auto postClick = [](HWND window, Point point) {
        const LPARAM where = MAKELPARAM(point.x, point.y);
        PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, where);
        PostMessageW(window, WM_LBUTTONUP, 0, where);
    };
    std::string question;
    const When asked(
        [&] { return OpenBox() && !popup(); },
        [&] {
            question = dynamic_cast<Ex_Label&>(*Ex_WindowFromHwnd(OpenBox())->LastElement()).Text();
            Yes(OpenBox());
        });
    const When open(popup, [&] {
        const Ex_Element& rows = *Ex_WindowFromHwnd(popup())->LastElement();
        postClick(popup(), {rows.Left() + 30, rows.Top() + 8});
        postClick(app->Window(), CentreOf(Button(kConfirmClockTimeButton)));
    });
    Click(*HourMinuteLists[kMinuteList]);

    EXPECT_TRUE(question.starts_with("系统将在指定时间：2026年1月5日15点2分")) << question;
    EXPECT_EQ(HourMinuteLists[kMinuteList]->Text(), "2");
    Click(Button(kStartButton));
    EXPECT_TRUE(PowersOffAtTick(24 * 60 + 35));
}

TEST_F(App, ATimeThatIsOverIsRefusedByBothButtons) {
    constexpr std::string_view kRefusal = "选择的时间不可小于现在的时间";
    ConfirmClockTime(14, 37);
    app->Pass(60);
    EXPECT_EQ(ClickAndReply(Button(kStartButton), Enter), kRefusal);
    EXPECT_EQ(Enabled(), kIdle);

    EXPECT_EQ(ClickAndReply(Button(kConfirmClockTimeButton), Enter), kRefusal);
    EXPECT_EQ(Enabled(), kIdle);
    EXPECT_EQ(ReadUnitProperty(MainWindow, ClockTimer, TimerIntervalMs), 0);
}

TEST_F(App, ACountdownTakesAsManyTicksAsItHasSeconds) {
    ConfirmCountdown({0, 1, 2});
    EXPECT_EQ(Enabled(), "countdown-frame start ");
    Click(Button(kStartButton));
    app->Pass(3);
    EXPECT_TRUE(StatusLine->Text().ends_with(" 0小时0分钟59秒后自动关机"));
    EXPECT_TRUE(PowersOffAtTick(59));
}

TEST_F(App, ATaskWhoseTimerCannotStartIsNotStarted) {
    // A window that is gone takes no timer.
    for (const TimerDefinition* timer : MainWindow.timers) {
        DestroyWindow(GetUnitHandle(MainWindow, *timer));
    }
    for (const auto confirm : {+[] { ConfirmClockTime(14, 38); },
                               +[] {
                                   ConfirmCountdown({0, 0, 9});
                               }}) {
        confirm();
        Click(Button(kStartButton));
        EXPECT_EQ(Enabled(), kIdle);
        EXPECT_EQ(StatusLine->Text(), "状态：关机失败");
        for (const TimerDefinition* timer : MainWindow.timers) {
            EXPECT_EQ(ReadUnitProperty(MainWindow, *timer, TimerIntervalMs), 0);
        }
    }
}

TEST_F(App, CancelStopsEitherTask) {
    for (const auto confirm : {+[] { ConfirmClockTime(14, 38); },
                               +[] {
                                   ConfirmCountdown({0, 0, 9});
                               }}) {
        confirm();
        Click(Button(kStartButton));
        app->Pass(2);
        Click(Button(kCancelButton));
        app->Pass(120);
        EXPECT_TRUE(app->power.requests.empty());
        EXPECT_EQ(Enabled(), kIdle);
        EXPECT_EQ(StatusLine->Text(), "状态：");
    }
}

TEST_F(App, AfterCancelTheQuestionNamesWhatWillBeCounted) {
    ConfirmCountdown({0, 1, 2});
    Click(Button(kStartButton));
    app->Pass(55);
    Click(Button(kCancelButton));

    EXPECT_EQ(ClickAndReply(Button(kConfirmCountdownButton), Ok),
              "系统将在 0 小时 0 分钟 7  秒后关机");
    Click(Button(kStartButton));
    EXPECT_TRUE(PowersOffAtTick(7));
}

TEST_F(App, ARefusedPowerOffIsReported) {
    app->power.accepts = false;
    ConfirmCountdown({0, 0, 2});
    Click(Button(kStartButton));
    EXPECT_TRUE(PowersOffAtTick(2));
    EXPECT_EQ(StatusLine->Text(), "状态：关机失败");
    Click(Button(kCancelButton));
    EXPECT_EQ(Enabled(), kIdle);
}

// Windows accepts a power-off before it asks the programs. One that has unsaved work may hold it
// up, and when the user then cancels, every window that agreed hears that the session goes on.
TEST_F(App, APowerOffThatAnotherProgramHoldsUpIsReported) {
    ConfirmCountdown({0, 0, 2});
    Click(Button(kStartButton));
    EXPECT_TRUE(PowersOffAtTick(2));
    EXPECT_EQ(SendMessageW(app->Window(), WM_QUERYENDSESSION, 0, 0), TRUE);
    SendMessageW(app->Window(), WM_ENDSESSION, FALSE, 0);
    EXPECT_EQ(StatusLine->Text(), "状态：关机失败");
    EXPECT_EQ(ReadUnitProperty(MainWindow, CountdownTimer, TimerIntervalMs), 0);
    EXPECT_EQ(Enabled(), "countdown-frame cancel ");

    Click(Button(kCancelButton));
    EXPECT_EQ(Enabled(), kIdle);
    app->power.requests.clear();
    ConfirmCountdown({0, 0, 3});
    Click(Button(kStartButton));
    EXPECT_TRUE(PowersOffAtTick(3));
}

TEST_F(App, ASessionEndThatTheTaskDidNotAskForChangesNothing) {
    const auto endSessionElsewhere = [&] {
        const std::string status = StatusLine->Text();
        const std::string enabled = Enabled();
        EXPECT_EQ(SendMessageW(app->Window(), WM_QUERYENDSESSION, 0, 0), TRUE);
        SendMessageW(app->Window(), WM_ENDSESSION, FALSE, 0);
        EXPECT_EQ(StatusLine->Text(), status);
        EXPECT_EQ(Enabled(), enabled);
    };
    endSessionElsewhere();
    ConfirmCountdown({0, 0, 4});
    Click(Button(kStartButton));
    app->Pass(1);
    endSessionElsewhere();
    EXPECT_TRUE(PowersOffAtTick(3));

    // The power-off may still be under way when the task is cancelled.
    Click(Button(kCancelButton));
    endSessionElsewhere();
}

TEST_F(App, ARepeatedKeyDoesNotUndoStartOrCancel) {
    const auto focusAndHold = [&](Ex_Element& button, UINT key) {
        WindowHosts[kMainHost]->SetFocusElement(button);
        for (int i = 0; i < 3; ++i) PressKey(app->Window(), key);
    };
    ConfirmCountdown({1, 0, 1});
    focusAndHold(Button(kStartButton), VK_RETURN);
    EXPECT_EQ(Enabled(), "countdown-frame cancel ");
    focusAndHold(Button(kCancelButton), VK_SPACE);
    EXPECT_EQ(Enabled(), kIdle);
}

TEST_F(App, InputThatQueuesUpBehindAQuestionIsDropped) {
    const auto impatiently = [&](HWND box) {
        for (const UINT key : {VK_RETURN, VK_TAB, VK_SPACE}) {
            PostMessageW(app->Window(), WM_KEYDOWN, key, 0);
        }
        PumpPendingMessages();
        EXPECT_EQ(OpenBox(), box);
        No(box);
        Yes(box);
    };
    ClickAndReply(Button(kConfirmClockTimeButton), impatiently);
    EXPECT_EQ(Enabled(), kIdle);
}

TEST_F(App, AnInterruptedPressCannotReopenTheCalendarOfAConfirmedTask) {
    SendMouse(app->Window(), WM_LBUTTONDOWN, CentreOf(*DateBox), MK_LBUTTON);
    WindowHosts[kMainHost]->SetFocusElement(Button(kConfirmClockTimeButton));
    const When asked(OpenBox, [] { Yes(OpenBox()); });
    PressKey(app->Window(), VK_RETURN);
    ASSERT_EQ(Enabled(), "clock-frame start ");

    SendMessageW(app->Window(), WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_FALSE(CalendarPopup->Visible());
}

TEST_F(App, TheWindowMayBeClosedUnderAQuestion) {
    ClickAndReply(*TitleButtons[kMinimizeButton], [&](HWND) { Close(app->Window()); });
    EXPECT_EQ(app->Window(), nullptr);
    EXPECT_EQ(ReadMinimizeChoice(), MinimizeChoice::Ask);
}

TEST_F(App, MinimizingFollowsTheSettingOrAsks) {
    const struct {
        std::string setting;
        Reply reply;  // none: there is no question
        bool minimized, inTray;
        int remembered;
    } cases[] = {
        {"abc", Yes, false, true, 2}, {"0", No, true, false, 1}, {"", Esc, true, false, 1},
        {"1.9", {}, true, false, 1},  {"2", {}, false, true, 2}, {"3", {}, false, false, 3},
    };
    for (const auto& [setting, reply, minimized, inTray, remembered] : cases) {
        SCOPED_TRACE(setting);
        Open("[mini]\nmini=" + setting);
        const std::string question =
            ClickAndReply(*TitleButtons[kMinimizeButton], reply ? reply : Close);
        EXPECT_EQ(question.empty(), !reply);
        EXPECT_EQ(IsIconic(app->Window()) != FALSE, minimized);
        EXPECT_EQ(IsWindowVisible(app->Window()) == FALSE, inTray);
        EXPECT_EQ(IsInNotificationArea(GetUnitHandle(MainWindow, TrayIcon)), inTray);
        EXPECT_EQ(static_cast<int>(ReadMinimizeChoice()), remembered);
    }
}

TEST_F(App, WhereTheNotificationAreaTakesNoIconTheWindowGoesToTheTaskbar) {
    const std::pair<std::string, Reply> ways[] = {{"2", {}}, {"0", Yes}};
    for (const auto& [setting, reply] : ways) {
        SCOPED_TRACE(setting);
        Open("[mini]\nmini=" + setting);
        ConfirmCountdown({0, 0, 9});
        Click(Button(kStartButton));
        {
            const RefusingNotificationArea refusing;
            ClickAndReply(*TitleButtons[kMinimizeButton], reply ? reply : Close);
        }
        EXPECT_TRUE(IsWindowVisible(app->Window()) && IsIconic(app->Window()));
        EXPECT_EQ(ReadMinimizeChoice(), MinimizeChoice::NotificationArea);
        EXPECT_EQ(Enabled(), "countdown-frame cancel ");

        // The taskbar button is the way back, and a new taskbar adds no icon beside it.
        SendMessageW(app->Window(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
        EXPECT_FALSE(IsInNotificationArea(GetUnitHandle(MainWindow, TrayIcon)));
    }
}

TEST_F(App, ANewTaskbarKeepsTheWayBackToAHiddenWindow) {
    const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused);
        Open("[mini]\nmini=2");
        ConfirmCountdown({0, 0, 9});
        Click(Button(kStartButton));
        Click(*TitleButtons[kMinimizeButton]);
        const HWND icon = GetUnitHandle(MainWindow, TrayIcon);
        ASSERT_TRUE(IsInNotificationArea(icon));
        {
            std::optional<RefusingNotificationArea> refusing;
            if (refused) refusing.emplace();
            SendMessageW(app->Window(), taskbarCreated, 0, 0);
        }
        if (refused) {
            // The window cannot hide without its icon, and it is not brought back by one later.
            EXPECT_TRUE(IsWindowVisible(app->Window()) && IsIconic(app->Window()));
            TouchTrayIcon(icon, NIM_DELETE);
            SendMessageW(app->Window(), taskbarCreated, 0, 0);
            EXPECT_FALSE(IsInNotificationArea(icon));
        } else {
            // The icon was still there, and the way back removes it.
            EXPECT_FALSE(IsWindowVisible(app->Window()));
            SendTrayMouseMessage(icon, WM_LBUTTONUP);
            EXPECT_TRUE(IsWindowVisible(app->Window()));
            EXPECT_FALSE(IsInNotificationArea(icon));
        }
        EXPECT_EQ(Enabled(), "countdown-frame cancel ");
        EXPECT_TRUE(PowersOffAtTick(9));
    }
}

// Any program may send any window anything. The hidden windows that carry the timers and the icon
// take no close, nor anything from a system menu, and the task goes on.
TEST_F(App, NoForgedMessageClosesAHiddenWindow) {
    Open("[mini]\nmini=2");
    ConfirmCountdown({0, 0, 9});
    Click(Button(kStartButton));
    Click(*TitleButtons[kMinimizeButton]);
    const HWND icon = GetUnitHandle(MainWindow, TrayIcon);
    std::vector<HWND> hidden{GetWindow(app->Window(), GW_OWNER), icon};
    for (const TimerDefinition* timer : MainWindow.timers) {
        hidden.push_back(GetUnitHandle(MainWindow, *timer));
    }

    const Message forged[] = {{WM_CLOSE},
                              {WM_SYSCOMMAND, SC_CLOSE},
                              {WM_SYSKEYDOWN, VK_F4, LPARAM{KF_ALTDOWN} << 16},
                              {WM_SYSCOMMAND, SC_MAXIMIZE},
                              {WM_SYSCOMMAND, SC_RESTORE}};
    for (const HWND window : hidden) {
        for (const Message& message : forged) {
            SendMessageW(window, message.id, message.wParam, message.lParam);
            PumpPendingMessages();
        }
    }
    for (const HWND window : hidden) {
        EXPECT_TRUE(IsWindow(window));
        EXPECT_FALSE(GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE);
    }
    ASSERT_TRUE(FindLoadedWindow(MainWindow));
    EXPECT_TRUE(IsInNotificationArea(icon));
    EXPECT_TRUE(PowersOffAtTick(9));
    SendTrayMouseMessage(icon, WM_LBUTTONUP);
    EXPECT_TRUE(IsWindowVisible(app->Window()));
}

// As by its close button: the icon goes with it, and no loaded window is left to keep the
// program's loop running.
TEST_F(App, TheMainWindowClosesToWhateverAsksAndTakesItsIconAlong) {
    const Message closes[] = {
        {WM_CLOSE}, {WM_SYSCOMMAND, SC_CLOSE}, {WM_SYSKEYDOWN, VK_F4, LPARAM{KF_ALTDOWN} << 16}};
    for (const Message& close : closes) {
        for (const bool hidden : {false, true}) {
            SCOPED_TRACE(testing::Message() << close.id << (hidden ? " hidden" : ""));
            Open("[mini]\nmini=2");
            if (hidden) Click(*TitleButtons[kMinimizeButton]);
            const HWND icon = GetUnitHandle(MainWindow, TrayIcon);
            SendMessageW(app->Window(), close.id, close.wParam, close.lParam);
            EXPECT_TRUE(WaitUntil([] { return !FindLoadedWindow(MainWindow); }));
            EXPECT_FALSE(IsInNotificationArea(icon));
        }
    }
}

TEST_F(App, TheSkinWindowColoursBothWindowsAtEachOpening) {
    const std::pair<int, COLORREF> picks[] = {{4, 47103}, {8, 12607488}};
    for (const auto& [number, color] : picks) {
        const When opened(OpenBox, [&] {
            EXPECT_FALSE(IsWindowEnabled(app->Window()));
            EXPECT_EQ(ReadUnitProperty(SkinWindow, UnitX), 50 + 76);
            EXPECT_EQ(ReadUnitProperty(SkinWindow, UnitY), 50 + 48);
            Click(*ColorButtons[number]);
            for (const auto& host : WindowHosts) {
                EXPECT_TRUE(WaitUntil([&] { return !host->Busy(); }));
                EXPECT_TRUE(IsNear(ColorAt(*host, {200, 20}), color));
            }
            Click(*SkinCloseButton);
        });
        Click(*TitleButtons[kSkinButton]);
        EXPECT_EQ(ReadSkinColor(), color);
    }
}
