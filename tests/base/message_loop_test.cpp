#include "base/message_loop.h"

#include <gtest/gtest.h>

#include "base/handles.h"

TEST(MessageLoop, EveryNestedLoopHandsTheRequestToQuitOn) {
    const UniqueWindow window(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr,
                                              nullptr, nullptr, nullptr));
    ASSERT_TRUE(window);

    PostQuitMessage(7);
    PumpPendingMessages();
    RunModalLoop(window.get());
    RunLoopWhile([] { return true; });

    MSG message;
    ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 7u);
}
