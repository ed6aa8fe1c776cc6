// The yardstick: Tarnwick's main window made of stock Windows controls, each in the same place.
// It counts down for show, and has no means of powering anything off.
#include <string>

#include "base/win32.h"

namespace {

// The ids run on from 100, so kStart is 102 and kSeconds 105. Controls that nothing looks up keep
// 0.
enum ControlId { kUnnamed, kStatus = 100, kConfirmCountdown, kStart, kHours, kMinutes, kSeconds };

struct Control {
    const wchar_t* windowClass;
    const wchar_t* text;
    int x, y, width, height;
    // A row that names a style replaces this default, so it has to repeat WS_VISIBLE; the month
    // calendar leaves it out and stays hidden.
    DWORD style = WS_VISIBLE;
    ControlId id = kUnnamed;
};

struct NumberList {
    int x, y;
    int first, last, shown;
    ControlId id = kUnnamed;
};

// Window class, window title and heading at once. bench/outside.cpp finds the window by this
// title, so it must match the executable's name.
constexpr wchar_t kTitle[] = L"Reference";
constexpr UINT kTickMs = 1000;

constexpr Control kControls[] = {
    {WC_STATICW, kTitle, 28, 10, 300, 20},
    {WC_BUTTONW, L"×", 444, 7, 27, 22},
    {WC_BUTTONW, L"－", 417, 7, 27, 22},
    {WC_BUTTONW, L"…", 390, 7, 27, 25},
    {WC_BUTTONW, L"自定义关机时间设置", 17, 52, 448, 88, WS_VISIBLE | BS_GROUPBOX},
    {WC_BUTTONW, L"倒计时关机时间设置", 17, 152, 448, 88, WS_VISIBLE | BS_GROUPBOX},
    {WC_BUTTONW, L"启动关机任务", 109, 258, 95, 30, WS_VISIBLE | WS_DISABLED, kStart},
    {WC_BUTTONW, L"取消所有任务", 259, 258, 95, 30, WS_VISIBLE | WS_DISABLED},
    {WC_STATICW, L"状态：", 5, 307, 468, 20, WS_VISIBLE | WS_BORDER, kStatus},
    {WC_STATICW, L"自定义关机：", 57, 74, 72, 26},
    {WC_EDITW, L"2030年12月31日", 129, 74, 94, 26, WS_VISIBLE | WS_BORDER | ES_READONLY},
    {WC_STATICW, L"日", 224, 74, 20, 26},
    {WC_STATICW, L"时", 304, 74, 20, 26},
    {WC_STATICW, L"分", 385, 74, 20, 26},
    {WC_BUTTONW, L"确定设置", 189, 107, 90, 30},
    {WC_STATICW, L"倒计时关机：", 63, 175, 72, 26},
    {WC_STATICW, L"时", 195, 175, 20, 26},
    {WC_STATICW, L"分", 275, 175, 20, 26},
    {WC_STATICW, L"秒   后关机", 359, 175, 83, 26},
    {WC_BUTTONW, L"确定设置", 189, 207, 90, 30, WS_VISIBLE, kConfirmCountdown},
    {MONTHCAL_CLASSW, L"", 128, 99, 210, 155, WS_BORDER},
};

constexpr NumberList kNumberLists[] = {
    {244, 74, 0, 23, 12},
    {325, 74, 0, 59, 30},
    {135, 175, 0, 19, 1, kHours},
    {215, 175, 0, 59, 30, kMinutes},
    {297, 175, 1, 59, 30, kSeconds},
};

// 1:30:30, or 5430 seconds, the same time as the three countdown lists show at the start.
int secondsLeft = (1 * 60 + 30) * 60 + 30;

HWND Create(HWND window, const Control& control) {
    // Made on the first call and shared by all controls, so it must outlive them. The negative
    // height asks for characters 12 pixels high.
    static const HFONT font = CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                          DEFAULT_CHARSET, 0, 0, 0, 0, L"宋体");
    // For a child window the menu parameter carries the control's id, by which GetDlgItem finds
    // it.
    const HWND created =
        CreateWindowExW(0, control.windowClass, control.text, WS_CHILD | control.style, control.x,
                        control.y, control.width, control.height, window,
                        reinterpret_cast<HMENU>(control.id), nullptr, nullptr);
    SendMessageW(created, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return created;
}

void Select(HWND list, int number) {
    // Takes the first entry that begins with the text. The entries ascend, so "3" is met before
    // "30". Without a match the selection stays.
    SendMessageW(list, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                 reinterpret_cast<LPARAM>(std::to_wstring(number).c_str()));
}

void Create(HWND window, const NumberList& numbers) {
    // A combo box's height is that of the box and its open list together.
    const HWND list = Create(window, {WC_COMBOBOXW, L"", numbers.x, numbers.y, 58, 26 + 130,
                                      WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, numbers.id});
    for (int number = numbers.first; number <= numbers.last; ++number) {
        SendMessageW(list, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(std::to_wstring(number).c_str()));
    }
    // Comes after the filling, since it searches the entries.
    Select(list, numbers.shown);
}

void CALLBACK Tick(HWND window, UINT, UINT_PTR, DWORD) {
    --secondsLeft;
    const int hours = secondsLeft / 3600;
    const int minutes = secondsLeft / 60 % 60;
    const int seconds = secondsLeft % 60;
    Select(GetDlgItem(window, kSeconds), seconds);
    // Minutes and hours change just when the seconds wrap: the 31st tick leaves 5399, which is
    // 1:29:59.
    if (seconds == 59) {
        Select(GetDlgItem(window, kMinutes), minutes);
        Select(GetDlgItem(window, kHours), hours);
    }
    const std::wstring status = L"状态：" + std::to_wstring(hours) + L"小时" +
                                std::to_wstring(minutes) + L"分钟" + std::to_wstring(seconds) +
                                L"秒后自动关机";
    SetDlgItemTextW(window, kStatus, status.c_str());
}

void OnCommand(HWND window, int id) {
    // Pressing again restarts the timer rather than adding one, as window and id are the same.
    if (id == kStart) SetTimer(window, kStart, kTickMs, Tick);
    // The call returns when the box is answered; until then the start button stays disabled.
    if (id == kConfirmCountdown && MessageBoxW(window, L"倒计时", L"确定设置", MB_OK) == IDOK) {
        EnableWindow(GetDlgItem(window, kStart), TRUE);
    }
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        // The low word is the control's id. The high word, the kind of notification, is not looked
        // at: the lists send some too, but their ids match neither case in OnCommand.
        case WM_COMMAND: OnCommand(window, LOWORD(wParam)); return 0;
        case WM_DESTROY: PostQuitMessage(0); return 0;
        default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE program, HINSTANCE, PWSTR, int) {
    // Registers the class of the month calendar, without which that control could not be created.
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_DATE_CLASSES};
    InitCommonControlsEx(&classes);
    const WNDCLASSW windowClass{.lpfnWndProc = WindowProc,
                                .hInstance = program,
                                .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                                .lpszClassName = kTitle};
    RegisterClassW(&windowClass);

    // Borderless, so the controls' coordinates are also offsets from the window's corner, as
    // bench/outside.cpp uses them. It stays hidden until the controls exist, so the launch time
    // includes making them.
    const HWND window = CreateWindowExW(0, kTitle, kTitle, WS_POPUP | WS_SYSMENU, 50, 50, 480, 332,
                                        nullptr, nullptr, program, nullptr);
    for (const Control& control : kControls) Create(window, control);
    for (const NumberList& numbers : kNumberLists) Create(window, numbers);
    ShowWindow(window, SW_SHOWNORMAL);

    // The loop ends at WM_QUIT and also on an error, where GetMessageW returns -1. Dispatching the
    // timer's message calls Tick.
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    return 0;
}
