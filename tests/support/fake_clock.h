#pragma once

#include "base/date_time.h"

// While it exists, the program's clock stands at `now`.
struct FakeClock {
    explicit FakeClock(DateTime start) : now(start) {
        ReplaceClock([this] { return now; });
    }
    ~FakeClock() { ReplaceClock({}); }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    DateTime now;
};
