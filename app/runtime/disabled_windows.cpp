#include "app/runtime/disabled_windows.h"

namespace {

BOOL CALLBACK CollectIfEnabled(HWND window, LPARAM list) {
    if (IsWindowEnabled(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

}  // namespace

DisabledWindows::DisabledWindows(HWND exception) {
    EnumThreadWindows(GetCurrentThreadId(), CollectIfEnabled, reinterpret_cast<LPARAM>(&windows));
    std::erase(windows, exception);
    for (const HWND window : windows) EnableWindow(window, FALSE);
}

DisabledWindows::~DisabledWindows() {
    for (const HWND window : windows) EnableWindow(window, TRUE);
}

void ModalSpan::Follow(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SHOWWINDOW:
            // With a reason in lParam, the dialog merely follows its owner being minimised.
            if (lParam != 0) break;
            if (wParam == FALSE) {
                End();
            } else if (!others) {
                others.emplace(dialog);
            }
            break;
        // A closing effect may play first, with the dialog still on the screen.
        case WM_CLOSE:
        case WM_DESTROY: End(); break;
        default: break;
    }
}
