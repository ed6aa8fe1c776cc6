/*
 * Times single wheel notches on two list views of the same size in one window. Both are filled and
 * the message queue is emptied before the timing starts, so a sample covers just the step.
 */
#include "bench/list_view_step.h"

#include <string>

#include "base/message_loop.h"
#include "bench/stopwatch.h"
#include "controls/list_view/list_view.h"
#include "controls/startup.h"
#include "engine/window/popup.h"
#include "engine/window/window.h"

namespace {

constexpr int kLongList = 100'000;
constexpr int kShortList = 100;

// The texts repeat, so that both lists come to show the same rows.
void CreateList(Ex_ListView& list, HWND window, int left, int itemCount) {
    list.Create(window, {left, 40, 300, 200});
    list.InsertColumn("名称", {.width = 200});
    for (int item = 0; item < itemCount; ++item) {
        list.InsertItem("项目 " + std::to_string(item % kShortList));
    }
    // Items 99,950 and 50 differ by a multiple of 100, so they bear the same text.
    list.EnsureVisible(itemCount - kShortList / 2);
}

double TimeStep(Ex_ListView& list, int wheelDelta) {
    const Stopwatch step;
    list.SendMsg(WM_MOUSEWHEEL, MAKEWPARAM(0, wheelDelta));
    // Works off the messages that the notch has left in the queue, so their cost is part of the
    // sample.
    PumpPendingMessages();
    return step.Milliseconds();
}

}  // namespace

std::vector<StepTimes> TimeScrollSteps(int count) {
    Ex_Startup();
    const UniqueWindow window =
        Ex_CreatePopupWindow(nullptr, "Lists", {.width = 660, .height = 260, .show = true});
    Ex_Window host;
    host.Attach(window.get(), {.bkColor = RGB(255, 255, 255)});
    Ex_ListView longList;
    Ex_ListView shortList;
    CreateList(longList, window.get(), 20, kLongList);
    CreateList(shortList, window.get(), 340, kShortList);
    PumpPendingMessages();

    std::vector<StepTimes> times;
    // The direction changes after each pair, so the lists do not wander off to one end.
    for (int wheelDelta = WHEEL_DELTA; std::ssize(times) < count; wheelDelta = -wheelDelta) {
        times.push_back({TimeStep(longList, wheelDelta), TimeStep(shortList, wheelDelta)});
    }
    return times;
}
