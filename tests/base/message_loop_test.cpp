/*
 * Runs the message loops against a pending request to quit and against a timer that is due again
 * as soon as it has been served.
 */
#include "base/message_loop.h"

#include <gtest/gtest.h>

#include "base/handles.h"

TEST(MessageLoop, EveryNestedLoopHandsTheRequestToQuitOn) {
    const UniqueWindow window(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr,
                                              nullptr, nullptr, nullptr));
    ASSERT_TRUE(window);

    // One request must end three loops in turn and still be queued afterwards, with its exit code.
    PostQuitMessage(7);
    PumpPendingMessages();
    RunModalLoop(window.get());
    RunLoopWhile([] { return true; });

    MSG message;
    ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 7u);
}

TEST(MessageLoop, PumpingEndsThoughATimerIsAlwaysDue) {
    static int ticks;
    ticks = 0;
    const UINT_PTR timer =
        SetTimer(nullptr, 0, USER_TIMER_MINIMUM, [](HWND, UINT, UINT_PTR id, DWORD) {
            // Stops a pump that fails to return, so that the test fails instead of hanging.
            if (++ticks == 5) KillTimer(nullptr, id);
            Sleep(5 * USER_TIMER_MINIMUM);
        });
    while (ticks == 0) PumpPendingMessages();
    KillTimer(nullptr, timer);
    EXPECT_EQ(ticks, 1);
}
