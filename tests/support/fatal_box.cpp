/*
 * Answers a modal error box from a detached thread, since the thread that shows it is blocked.
 */
#include "tests/support/fatal_box.h"

#include <cstdio>
#include <iterator>
#include <thread>

#include "base/code_page.h"
#include "base/win32.h"

void ReportFatalBox() {
    std::thread([] {
        HWND box = nullptr;
        for (; !IsWindowVisible(box); Sleep(10)) box = FindWindowW(L"#32770", L"错误");

        // The icon is a static control too, and comes first.
        const HWND icon = FindWindowExW(box, nullptr, L"Static", nullptr);
        wchar_t text[512] = {};
        GetWindowTextW(FindWindowExW(box, icon, L"Static", nullptr), text, std::size(text));
        std::fputs(Ex_WideToAnsi(text).c_str(), stderr);
        // Flushed before the box is closed, because the process may end as soon as it is gone.
        std::fflush(stderr);
        PostMessageW(box, WM_CLOSE, 0, 0);
    }).detach();
}
