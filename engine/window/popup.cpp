#include "engine/window/popup.h"

#include "base/code_page.h"
#include "engine/window/native_window.h"

namespace {

void PostClose(HWND window) {
    if (window) PostMessageW(window, WM_CLOSE, 0, 0);
}

void OnDeactivated(HWND window, HWND activated) {
    switch (kPopupKind.Get(window)) {
        case PopupKind::Menu:
            if (!kRootMenu.Get(activated)) PostClose(kRootMenu.Get(window));
            return;
        case PopupKind::DropDown: return PostClose(window);
        default: return;
    }
}

// The keypad's keys from 1 on and the function keys up to F11 have the codes of the small letters,
// and a mnemonic would take them for those.
bool PosesAsLetter(WPARAM key) {
    return key >= VK_NUMPAD1 && key <= VK_F11;
}

void OnKeyDown(HWND window, const Message& message) {
    if (kPopupKind.Get(window) == PopupKind::Menu && !PosesAsLetter(message.wParam)) {
        SendMessageW(window, WM_SYSCHAR, message.wParam, message.lParam);
    }
    if (Ex_IsCloseKey(message)) PostClose(window);
}

void RemoveProperties(HWND window) {
    kRootMenu.Remove(window);
    kOpenSubmenu.Remove(window);
    kActiveMenuItem.Remove(window);
    kMenuTarget.Remove(window);
    kMenuColor.Remove(window);
    kMessageBoxIcon.Remove(window);
    kPopupKind.Remove(window);
}

}  // namespace

UniqueWindow Ex_CreatePopupWindow(HWND owner, std::string_view title, const PopupOptions& options) {
    const RectI work = Ex_GetWorkArea();
    UniqueWindow popup(CreateWindowExW(
        options.exStyle, Ex_AnsiToWide(options.className).c_str(), Ex_AnsiToWide(title).c_str(),
        options.style, options.x.value_or(work.x + (work.width - options.width) / 2),
        options.y.value_or(work.y + (work.height - options.height) / 2), options.width,
        options.height, owner, nullptr, GetModuleHandleW(nullptr), nullptr));
    if (!popup) return nullptr;

    const HWND window = popup.get();
    for (const WPARAM size : {ICON_SMALL, ICON_BIG}) {
        SendMessageW(window, WM_SETICON, size,
                     reinterpret_cast<LPARAM>(Ex_GetWindowIcon(window, size)));
    }
    if (options.show) {
        ShowWindow(window, SW_SHOWNORMAL);
        UpdateWindow(window);
    }
    return popup;
}

bool Ex_IsCloseKey(const Message& message) {
    return message.id == WM_KEYDOWN && message.wParam == VK_ESCAPE;
}

LRESULT Ex_PopupHook(HWND window, const Message& message) {
    switch (message.id) {
        case WM_ACTIVATE:
            if (message.IsDeactivation()) {
                OnDeactivated(window, reinterpret_cast<HWND>(message.lParam));
            }
            break;
        case WM_KEYDOWN: OnKeyDown(window, message); break;
        case WM_DESTROY: RemoveProperties(window); break;
        default: break;
    }
    return kUnhandled;
}
