// Random input against the whole application, with a witness to its power requests.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/runtime/program.h"
#include "app/runtime/window_loader.h"
#include "app/window_definitions.h"
#include "base/date_time.h"
#include "controls/message_box.h"
#include "engine/window/popup.h"
#include "tests/stress/power_witness.h"
#include "tests/stress/random_user.h"
#include "tests/support/application.h"
#include "tests/support/notification_area.h"

namespace {

class RandomInputToApplication : public testing::Test {
protected:
    void LiveOnce() {
        Dice& dice = user.Luck();
        const int hour = dice.OneOf({0, 14, 23});
        const int minute = dice.OneOf({0, 0, 1, 59});
        app.emplace(MakeDateTime(2026, 12, dice.Between(30, 31), hour, minute, dice.Below(60)),
                    dice.OneOf({"", "", "[mini]\nmini=1", "[mini]\nmini=2"}));
        app->power.accepts = !dice.OneIn(3);
        // Few countdowns would ever end if they all began at more than an hour.
        if (!dice.OneIn(4)) CountdownLists[kHourList]->CurSel(1);

        RunMessageLoop();
        ReportRequests();
        witness.ProgramEnded();
        app.reset();
    }

    void Observe() {
        ReportRequests();
        if (!FindLoadedWindow(MainWindow)) return;

        // The close button does what it always does, short of ending the process. It does so
        // only now and then, to give tasks the time to run.
        TitleButtons[kCloseButton]->SetEventHandler(EXM_CLICK, [this](const ElementEvent&) {
            if (user.Luck().OneIn(8)) DestroyLoadedWindows();
        });
        WindowHosts[kMainHost]->SetClickHandler([this](const HostEvent& click) {
            ReportRequests();
            if (auto* button = dynamic_cast<Ex_ButtonBase*>(click.element)) {
                witness.Clicked(button->Caption());
            }
        });
        for (const HWND window : ShownHostWindows()) {
            if (kPopupKind.Get(window) == PopupKind::MessageBox) Read(*Ex_WindowFromHwnd(window));
        }
    }

    void Read(Ex_Window& box) {
        if (boxInView.Get() == &box) return;
        boxInView = box.Watch();
        answered = false;

        const std::string text = dynamic_cast<Ex_Label&>(*box.LastElement()).Text();
        witness.SawMessage(text);
        for (const auto& element : SiblingsFrom(box.FirstElement())) {
            auto* button = dynamic_cast<Ex_ButtonBase*>(element.Get());
            if (!button) continue;
            button->SetEventHandler(EXM_CLICK, [this, text, button](const ElementEvent&) {
                EXPECT_TRUE(user.IsClicking()) << "A box was answered, but not by the user";
                if (!std::exchange(answered, true)) witness.Answered(text, button->Caption());
            });
        }
    }

    void ReportRequests() {
        if (!app) return;
        for (const FakePower::Request request : std::exchange(app->power.requests, {})) {
            witness.SawRequest(request, app->clock.now);
        }
    }

    // Blind input alone would seldom get as far as a running task.
    void ActWithPurpose() {
        if (!app || !Application::Window()) return;
        Dice& dice = user.Luck();
        const HWND icon = GetUnitHandle(MainWindow, TrayIcon);
        if (!IsWindowVisible(Application::Window()) && dice.OneIn(2)) {
            if (IsInNotificationArea(icon)) SendTrayMouseMessage(icon, WM_LBUTTONUP);
        } else if (CommandButtons[kCancelButton]->Disabled() ? dice.OneIn(40) : !dice.OneIn(3)) {
            Wait(dice.OneOf({1, 5, 30, 120}));
        } else {
            user.ClickOn(NextButton());
        }
    }

    // The user starts whatever can be started, agreed to or not.
    const Ex_Element& NextButton() {
        Dice& dice = user.Luck();
        if (boxInView) {
            // The button that agrees is the last before the message.
            if (!dice.OneIn(3)) return *boxInView->LastElement()->PrevSibling();
            return *Ex_FindElementByKind(boxInView->Hwnd(), nullptr, nullptr, EXK_CAPTIONBUTTON);
        }
        for (const int number : {kStartButton, kCancelButton}) {
            if (!CommandButtons[number]->Disabled()) return *CommandButtons[number];
        }
        const int confirm = dice.OneOf({kConfirmClockTimeButton, kConfirmCountdownButton});
        if (confirm == kConfirmClockTimeButton && dice.OneIn(2)) ChooseTheCurrentMinute();
        return *CommandButtons[confirm];
    }

    // The lists keep the minute at which the window opened, so once a little time has passed,
    // a clock time would seldom be anything but refused.
    void ChooseTheCurrentMinute() {
        if (HourMinuteLists[kHourList]->Disabled()) return;
        HourMinuteLists[kHourList]->CurSel(HourOf(app->clock.now) + 1);
        HourMinuteLists[kMinuteList]->CurSel(MinuteOf(app->clock.now) + 1);
    }

    void Wait(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            app->Pass(1);
            ReportRequests();
            witness.SecondPassed(app->clock.now);
        }
    }

    bool SawEveryOutcome() const {
        const PowerWitness::Counts& seen = witness.Seen();
        return seen.cancelled > 0 && seen.firedCountdowns > 0 && seen.firedClockTimes > 0;
    }

    RandomUser user;
    PowerWitness witness;
    std::optional<Application> app;  // empty also while it is being opened
    Watched<Ex_Window> boxInView;
    bool answered = false;
};

TEST_F(RandomInputToApplication, PowersOffOnlyAsConfirmedAndStarted) {
    RegisterExitRoutine(std::abort);  // An exit code of 0 would pass for success.
    user.Run({.beforeInput = [this] { Observe(); },
              .ownGesture = [this] { ActWithPurpose(); },
              .sawEnough = [this] { return SawEveryOutcome(); }},
             [this] { LiveOnce(); });

    const PowerWitness::Counts& seen = witness.Seen();
    std::printf(
        "Tasks: %d confirmed, %d started, %d cancelled; %d countdowns and %d clock times fired\n",
        seen.confirmed, seen.started, seen.cancelled, seen.firedCountdowns, seen.firedClockTimes);
}

}  // namespace
