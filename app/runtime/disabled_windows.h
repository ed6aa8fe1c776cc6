#pragma once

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
