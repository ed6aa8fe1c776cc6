#include "base/message_loop.h"

#include <utility>

namespace {

HWND exclusiveWindow = nullptr;

bool IsInput(UINT message) {
    return (message >= WM_INPUT && message <= WM_SYSDEADCHAR) ||
           (message >= WM_MOUSEMOVE && message <= WM_XBUTTONDBLCLK);
}

// False when the message was the request to quit.
bool Deliver(const MSG& message) {
    if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));
        return false;
    }
    if (exclusiveWindow && message.hwnd != exclusiveWindow && IsInput(message.message)) {
        // A click activates its window before it gets here, which would leave the keyboard dead.
        if (message.message != WM_MOUSEMOVE && IsWindowVisible(exclusiveWindow)) {
            SetActiveWindow(exclusiveWindow);
        }
        return true;
    }

    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

}  // namespace

void RunLoopWhile(const std::function<bool()>& condition) {
    MSG message;
    while (condition()) {
        if (GetMessageW(&message, nullptr, 0, 0) == -1 || !Deliver(message)) return;
    }
}

void RunModalLoop(HWND window) {
    RunLoopWhile([window] { return IsWindow(window) != FALSE; });
}

void WakeLoop() {
    PostMessageW(nullptr, WM_NULL, 0, 0);
}

void PumpPendingMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        // A tick comes only when nothing else waits, and on a slow computer the next one is always
        // due by the time it has been handled.
        if (!Deliver(message) || message.message == WM_TIMER) return;
    }
}

ExclusiveInput::ExclusiveInput(HWND window) : previous(std::exchange(exclusiveWindow, window)) {}

ExclusiveInput::~ExclusiveInput() {
    exclusiveWindow = previous;
}
