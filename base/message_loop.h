// Every message that the program dispatches passes through here.
#pragma once

#include <functional>

#include "base/win32.h"

// Dispatches messages for as long as the condition holds. WM_QUIT ends the loop and is posted
// again, so that every loop further out ends too.
void RunLoopWhile(const std::function<bool()>& condition);

// The nested loop of a modal window: runs until the window has been destroyed.
void RunModalLoop(HWND window);

// Makes the innermost loop test its condition again. Whatever can falsify a condition from inside
// a sent message calls this, since GetMessage handles those without returning.
void WakeLoop();

// Dispatches the messages that are waiting, with one timer tick at most. WM_QUIT stays in the
// queue.
void PumpPendingMessages();

// While one of these exists, keyboard and mouse messages for any other window are dropped.
// Painting and timers go on. When several exist, the newest counts.
class ExclusiveInput {
public:
    explicit ExclusiveInput(HWND window);
    ~ExclusiveInput();
    ExclusiveInput(const ExclusiveInput&) = delete;
    ExclusiveInput& operator=(const ExclusiveInput&) = delete;

private:
    HWND previous;
};
