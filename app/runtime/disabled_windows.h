#pragma once

#include <optional>
#include <vector>

#include "base/win32.h"

// Keeps every top-level window of the program but one disabled. Those that were disabled to begin
// with stay so afterwards.
class DisabledWindows {
public:
    explicit DisabledWindows(HWND exception);
    ~DisabledWindows();
    DisabledWindows(const DisabledWindows&) = delete;
    DisabledWindows& operator=(const DisabledWindows&) = delete;

private:
    std::vector<HWND> windows;
};

// The span in which a dialog is shown, from its creation on, with every other window disabled. It
// ends when the dialog is about to disappear, since Windows passes the activation on at that
// moment and would skip a disabled owner for some other program. Shown again, the dialog begins a
// new span.
class ModalSpan {
public:
    explicit ModalSpan(HWND itsDialog) : dialog(itsDialog), others(std::in_place, dialog) {}

    // Is told of each message that reaches the dialog's own window procedure.
    void Follow(UINT message, WPARAM wParam, LPARAM lParam);
    // Comes before the dialog is destroyed, which hides it first.
    void End() { others.reset(); }

private:
    const HWND dialog;
    std::optional<DisabledWindows> others;
};
