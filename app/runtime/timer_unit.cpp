#include "app/runtime/timer_unit.h"

#include <algorithm>

#include "base/lifetime.h"

namespace {

constexpr UINT_PTR kTimerId = 1;

}  // namespace

TimerUnit::TimerUnit(const TimerDefinition& itsDefinition, HWND parent)
    : Unit({.title = itsDefinition.name, .style = WS_CHILD, .parent = parent}),
      definition(itsDefinition) {}

void TimerUnit::IntervalMs(int period) {
    period = std::max(period, 0);
    if (period == intervalMs) return;

    KillTimer(Handle(), kTimerId);
    const bool started =
        period > 0 && SetTimer(Handle(), kTimerId, static_cast<UINT>(period), nullptr) != 0;
    intervalMs = started ? period : 0;
}

std::optional<LRESULT> TimerUnit::OnMessage(UINT message, WPARAM wParam, LPARAM) {
    // Killing a timer does not take back a tick that is already in the queue.
    if (message == WM_TIMER && wParam == kTimerId && intervalMs > 0) Raise(definition.TimerTick);
    return kPassOn;
}
