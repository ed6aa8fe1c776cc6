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
