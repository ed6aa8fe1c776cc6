#pragma once

#include "app/runtime/unit.h"
#include "app/runtime/window_definition.h"

class TimerUnit final : public Unit {
public:
    TimerUnit(const TimerDefinition& itsDefinition, HWND parent);

    // 0 or less stops the timer. Writing the period that it already has does not restart it. A
    // timer that the system does not start reads 0.
    int IntervalMs() const { return intervalMs; }
    void IntervalMs(int period);

private:
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM) override;

    const TimerDefinition& definition;
    int intervalMs = 0;
};
