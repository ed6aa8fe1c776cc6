// The order in which the elements are created is the order of painting and of the Tab key.
#include "app/main_window.h"

#include <algorithm>

#include "app/commands.h"
#include "app/globals.h"
#include "app/runtime/window_loader.h"
#include "app/schedule.h"
#include "app/settings.h"
#include "app/title_button.h"
#include "app/window_definitions.h"
#include "base/conversions.h"
#include "base/message_loop.h"

namespace {

struct NumberList {
    int first;
    int last;
    int shown;  // or the first, if this is less
    bool pumpsMessages = true;
};

void CreateNumberList(Ex_Combox& list, HWND window, const RectI& bounds, NumberList numbers) {
    const auto indexOf = [&](int number) { return number - numbers.first + 1; };
    list.Create(window, bounds);
    for (int number = numbers.first; number <= numbers.last; ++number) {
        list.InsertItem(indexOf(number), FormatValueAsText(number));
        if (numbers.pumpsMessages) PumpPendingMessages();
    }
    list.CurSel(indexOf(std::max(numbers.shown, numbers.first)));
}

void CreateTitleButtons(HWND window) {
    CreateTitleButton(*TitleButtons[kCloseButton], window, {444, 7, 27, 22}, L"close");
    CreateTitleButton(*TitleButtons[kMinimizeButton], window, {417, 7, 27, 22}, L"min");
    CreateTitleButton(*TitleButtons[kSkinButton], window, {390, 7, 27, 25}, L"skin");
}

void CreateGroupBoxes(HWND window) {
    GroupBoxes[kClockTimeGroup]->Create(window, {17, 52, 448, 88},
                                        {.caption = "自定义关机时间设置"});
    GroupBoxes[kCountdownGroup]->Create(window, {17, 152, 448, 88},
                                        {.caption = "倒计时关机时间设置"});
}

void CreateTaskControls(HWND window) {
    const FontOptions font{.name = "微软雅黑"};
    CommandButtons[kStartButton]->Create(window, {109, 258, 95, 30},
                                         {.caption = "启动关机任务", .font = font});
    CommandButtons[kCancelButton]->Create(window, {259, 258, 95, 30},
                                          {.caption = "取消所有任务", .font = font});
    CommandButtons[kCancelButton]->Disabled(true);
    CommandButtons[kStartButton]->Disabled(true);
    StatusLine->Create(window, {5, 307, 468, 20},
                       {.text = kIdleStatus, .border = BorderStyle::Grey});
}

void CreateClockTimeControls(HWND window, DateTime now) {
    StaticLabels[1]->Create(window, {57, 74, 70, 26}, {.text = "自定义关机："});
    DateBox->Create(window, {129, 74, 94, 26},
                    {.text = FormatValueAsText(MidnightOf(now)),
                     .inputMode = EditMode::ReadOnly,
                     .border = BorderStyle::Grey});
    StaticLabels[2]->Create(window, {224, 74, 25, 26}, {.text = "日"});
    CreateNumberList(*HourMinuteLists[kHourList], window, {244, 74, 58, 26},
                     {.first = 0, .last = 23, .shown = HourOf(now)});
    StaticLabels[3]->Create(window, {304, 74, 28, 26}, {.text = "时"});
    CreateNumberList(*HourMinuteLists[kMinuteList], window, {325, 74, 58, 26},
                     {.first = 0, .last = 59, .shown = MinuteOf(now), .pumpsMessages = false});
    StaticLabels[4]->Create(window, {385, 74, 28, 26}, {.text = "分"});
    CommandButtons[kConfirmClockTimeButton]->Create(window, {189, 107, 90, 30},
                                                    {.caption = "确定设置"});
}

void CreateCountdownControls(HWND window, DateTime now) {
    StaticLabels[5]->Create(window, {63, 175, 70, 26}, {.text = "倒计时关机："});
    CreateNumberList(*CountdownLists[kHourList], window, {135, 175, 58, 26},
                     {.first = 0, .last = 19, .shown = 1});
    StaticLabels[6]->Create(window, {195, 175, 28, 26}, {.text = "时"});
    CreateNumberList(*CountdownLists[kMinuteList], window, {215, 175, 58, 26},
                     {.first = 0, .last = 59, .shown = MinuteOf(now)});
    StaticLabels[7]->Create(window, {275, 175, 28, 26}, {.text = "分"});
    CommandButtons[kConfirmCountdownButton]->Create(window, {189, 207, 90, 30},
                                                    {.caption = "确定设置"});
    StaticLabels[8]->Create(window, {359, 175, 83, 26}, {.text = "秒   后关机"});
    CreateNumberList(*CountdownLists[kSecondList], window, {297, 175, 58, 26},
                     {.first = 1, .last = 59, .shown = SecondOf(now)});
}

// Comes last, to lie over everything else.
void CreateCalendar(HWND window, DateTime now) {
    CalendarPopup->Create(window, {128, 99, 210, 155},
                          {.date = now, .cellWidth = 30, .visible = false});
}

void CreateElements(Ex_Window& host) {
    const HWND window = host.Hwnd();
    // Read once, so that the date and the lists agree even at midnight.
    const DateTime now = GetCurrentDateTime();
    // The elements are composed at the end, not one by one as they come.
    host.WhileBusy([&] {
        CreateTitleButtons(window);
        CreateGroupBoxes(window);
        CreateTaskControls(window);
        CreateClockTimeControls(window, now);
        CreateCountdownControls(window, now);
        CreateCalendar(window, now);
    });
}

void BindEvents() {
    DateBox->SetEventHandler(EXM_SETFOCUS, MainEventRelay);
    CalendarPopup->SetDayPickedHandler(DayPickedRelay);
    for (const auto& button : TitleButtons) button->SetEventHandler(EXM_CLICK, MainEventRelay);
    for (const auto& list : HourMinuteLists) list->SetEventHandler(EXM_SETFOCUS, MainEventRelay);
    CommandButtons[kStartButton]->SetEventHandler(EXM_SETFOCUS, MainEventRelay);
    CommandButtons[kCancelButton]->SetEventHandler(EXM_SETFOCUS, MainEventRelay);
    for (const auto& button : CommandButtons) button->SetEventHandler(EXM_CLICK, MainEventRelay);
}

}  // namespace

void BuildMainWindow() {
    Ex_Window& host = *WindowHosts[kMainHost];
    host.Attach(GetUnitHandle(MainWindow), {.bkColor = ReadSkinColor(),
                                            .captionFlags = EXCF_ICON | EXCF_TITLE,
                                            .frameStyle = FrameKind::Square,
                                            .dragByBackground = true});
    CreateElements(host);
    BindEvents();

    host.ShowAnimated(WindowEffect::WipeFromLeft);
    host.SetCloseEffect(WindowEffect::Pop);
    host.Present();
}
