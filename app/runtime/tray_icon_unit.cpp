#include "app/runtime/tray_icon_unit.h"

#include <iterator>
#include <utility>

#include "base/code_page.h"
#include "base/lifetime.h"
#include "base/system_function.h"
#include "engine/window/native_window.h"

namespace {

constexpr UINT kCallbackMessage = 0x8064;

}  // namespace

TrayIconUnit::TrayIconUnit(const TrayIconDefinition& itsDefinition, HWND parent)
    : Unit({.title = itsDefinition.name, .style = WS_CHILD, .parent = parent}),
      definition(itsDefinition),
      icon(LoadSmallIcon(itsDefinition.iconResource)) {
    // A program that runs elevated would not hear the taskbar otherwise.
    ChangeWindowMessageFilterEx(parent, TaskbarCreatedMessage(), MSGFLT_ALLOW, nullptr);
}

TrayIconUnit::~TrayIconUnit() {
    Shown(false);
}

void TrayIconUnit::Shown(bool show) {
    wanted = show;
    if (show) {
        shown = Place();
    } else if (std::exchange(shown, false)) {
        Notify(NIM_DELETE);
    }
}

UINT TrayIconUnit::TaskbarCreatedMessage() {
    static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
    return message;
}

bool TrayIconUnit::OnTaskbarCreated() {
    if (wanted) shown = Place();
    return shown == wanted;
}

std::optional<LRESULT> TrayIconUnit::OnMessage(UINT message, WPARAM, LPARAM lParam) {
    if (message != kCallbackMessage) return kPassOn;
    switch (lParam) {
        case WM_LBUTTONUP: Raise(definition.TrayLeftUp); break;
        case WM_LBUTTONDBLCLK: Raise(definition.TrayDoubleClick); break;
        case WM_RBUTTONUP: Raise(definition.TrayRightUp); break;
        case WM_MOUSEMOVE: Raise(definition.TrayMouseMove, CursorPosition()); break;
        default: break;
    }
    return 0;
}

// An icon that is there cannot be added, and one that is not cannot be changed. Which it is, only
// the shell knows: a new one may have lost the icon, or be the old one announcing itself again.
bool TrayIconUnit::Place() const {
    return shown ? Notify(NIM_MODIFY) || Notify(NIM_ADD) : Notify(NIM_ADD) || Notify(NIM_MODIFY);
}

bool TrayIconUnit::Notify(DWORD action) const {
    // The shell library is large, and many runs never show an icon.
    static const auto notifyIcon =
        SystemFunction<decltype(Shell_NotifyIconW)>(L"shell32.dll", "Shell_NotifyIconW");

    NOTIFYICONDATAW data = {.cbSize = sizeof data,
                            .hWnd = Handle(),
                            .uID = HandleToUlong(Handle()),
                            .uFlags = NIF_TIP | NIF_ICON | NIF_MESSAGE,
                            .uCallbackMessage = kCallbackMessage,
                            .hIcon = icon.get()};
    Ex_AnsiToWide(definition.tooltip).copy(data.szTip, std::size(data.szTip) - 1);
    return notifyIcon(action, &data) != FALSE;
}
