#include "app/commands.h"

#include "app/globals.h"
#include "app/runtime/program.h"
#include "app/runtime/unit_properties.h"
#include "app/schedule.h"
#include "app/settings.h"
#include "app/status_line.h"
#include "app/task.h"
#include "app/tray.h"
#include "app/window_definitions.h"
#include "base/conversions.h"
#include "base/message_loop.h"
#include "controls/message_box.h"

namespace {

// Empty when the main window was closed meanwhile, which leaves nothing to act on.
std::optional<BoxResult> Ask(std::string_view text, MsgBoxOptions options,
                             WindowEffect showEffect = WindowEffect::Fade) {
    options.boxShowEffect = showEffect;
    options.boxCloseEffect = WindowEffect::Pop;
    options.glowButtons = true;

    const auto alive = WindowHosts[kMainHost]->Watch();
    const BoxResult result = Ex_MsgBox(GetUnitHandle(MainWindow), text, options);
    return alive ? std::optional(result) : std::nullopt;
}

void Refuse(std::string_view reason) {
    Ask(reason, {.boxKind = BoxKindOk, .titleText = "敬告：", .iconType = BoxIconError});
}

// Where the notification area takes no icon, the window goes to the taskbar, and the choice stays.
void MinimizeAs(MinimizeChoice choice) {
    const bool toTaskbar = choice == MinimizeChoice::Taskbar ||
                           (choice == MinimizeChoice::NotificationArea && !HideInTray());
    if (toTaskbar) WriteUnitProperty(MainWindow, WindowPlacement, PlacementKind::Minimized);
}

void Minimize() {
    MinimizeChoice choice = ReadMinimizeChoice();
    if (choice == MinimizeChoice::Ask) {
        const auto answer = Ask("是否最小化到托盘图标？此询问只执行一次！",
                                {.boxKind = BoxKindYesNo,
                                 .titleText = "询问：",
                                 .iconType = BoxIconQuestion,
                                 .centerOnOwner = true},
                                WindowEffect::Zoom);
        if (!answer) return;
        choice =
            answer == BoxResultYes ? MinimizeChoice::NotificationArea : MinimizeChoice::Taskbar;
        WriteMinimizeChoice(choice);
    }
    MinimizeAs(choice);
}

// The controls of both groups, without their frames.
void ForEachSetting(auto action) {
    action(*DateBox);
    for (const auto& list : HourMinuteLists) action(*list);
    action(*CommandButtons[kConfirmClockTimeButton]);
    for (const auto& list : CountdownLists) action(*list);
    action(*CommandButtons[kConfirmCountdownButton]);
}

void DisableSettings() {
    ForEachSetting([](Ex_Element& setting) { setting.Disabled(true); });
}

void EnableSettings() {
    ForEachSetting([](Ex_Element& setting) { setting.Disabled(false); });
}

void ConfirmTask(TaskKind kind) {
    // The frame that stays enabled tells which of the two tasks it is.
    GroupBoxes[kind == TaskModeCountdown ? kClockTimeGroup : kCountdownGroup]->Disabled(true);
    DisableSettings();
    CalendarPopup->Visible(false);  // or a pick could still change the date
    CommandButtons[kStartButton]->Disabled(false);
    TaskMode = kind;
}

void CancelTask() {
    StopTask();
    CommandButtons[kStartButton]->Disabled(true);
    CommandButtons[kCancelButton]->Disabled(true);
    EnableSettings();
    for (const auto& group : GroupBoxes) group->Disabled(false);
    ClearStatus();
}

void ConfirmClockTime() {
    const DateTime target = ShownTarget();
    if (const auto reason = RefusalOf(target, GetCurrentDateTime())) return Refuse(*reason);

    const auto answer = Ask(ClockTimeQuestion(target), {.boxKind = BoxKindYesNo});
    if (answer != BoxResultYes) return;
    KeepClockTime(target);
    ConfirmTask(TaskModeClockTime);
}

void ConfirmCountdown() {
    const Countdown length = ShownCountdown();
    const auto answer = Ask(CountdownQuestion(length), {.boxKind = BoxKindOkCancel,
                                                        .titleText = "任务即将执行：",
                                                        .iconType = BoxIconQuestion,
                                                        .ownLook = true,
                                                        .lookFrameStyle = FrameKind::Square});
    if (answer != BoxResultOk) return;
    KeepCountdown(length);
    ConfirmTask(TaskModeCountdown);
}

void StartTask() {
    const DateTime now = GetCurrentDateTime();
    bool started = false;
    switch (TaskMode) {
        case TaskModeNone: return;
        case TaskModeCountdown: started = StartCountdownTimer(); break;
        case TaskModeClockTime:
            // The minute may have gone by since it was confirmed.
            if (const auto reason = RefusalOf(KeptTarget(), now)) {
                CancelTask();
                return Refuse(*reason);
            }
            started = StartClockTimer(now);
            break;
    }
    if (!started) {
        // Without its timer the task would never come to its moment.
        CancelTask();
        return ShowStatus(kPowerOffFailedStatus);
    }
    CommandButtons[kCancelButton]->Disabled(false);
    CommandButtons[kStartButton]->Disabled(true);
}

void OnClick(const Ex_Element* button) {
    if (button == TitleButtons[kSkinButton].get()) return OpenWindowFromData(SkinWindow, true);
    if (button == TitleButtons[kMinimizeButton].get()) return Minimize();
    if (button == TitleButtons[kCloseButton].get()) ExitProgram(0);
    if (button == CommandButtons[kConfirmClockTimeButton].get()) return ConfirmClockTime();
    if (button == CommandButtons[kConfirmCountdownButton].get()) return ConfirmCountdown();
    if (button == CommandButtons[kStartButton].get()) return StartTask();
    if (button == CommandButtons[kCancelButton].get()) return CancelTask();
}

// Also told when the window is activated again after another window cut its press short.
void OnFocus(const Ex_Element* element) {
    CalendarPopup->Visible(element == DateBox.get() && !DateBox->Disabled());
}

void HandleMainEvent(const Ex_Element* element, const Message& message) {
    switch (message.id) {
        case EXM_CLICK: return OnClick(element);
        case EXM_SETFOCUS: return OnFocus(element);
        default: return;
    }
}

void ApplyPickedDate() {
    DateBox->Text(FormatValueAsText(CalendarPopup->Date()));
    PumpPendingMessages();
    CalendarPopup->Visible(false);
}

}  // namespace

void MainEventRelay(const ElementEvent& event) {
    HandleMainEvent(event.element, event.message);
}

void DayPickedRelay(Ex_Element&, int) {
    ApplyPickedDate();
}
