/*
 * Measures elapsed time with the performance counter, which is finer than a millisecond; reading
 * it does not stop it.
 */
#pragma once

#include "base/win32.h"

// Runs from the moment it is made.
class Stopwatch {
public:
    double Milliseconds() const {
        LARGE_INTEGER perSecond;
        QueryPerformanceFrequency(&perSecond);
        // At 10,000,000 ticks per second, 50,000 ticks give 5 ms.
        return 1000 * static_cast<double>(Ticks() - start) /
               static_cast<double>(perSecond.QuadPart);
    }

private:
    static LONGLONG Ticks() {
        LARGE_INTEGER ticks;
        QueryPerformanceCounter(&ticks);
        return ticks.QuadPart;
    }

    const LONGLONG start = Ticks();
};
