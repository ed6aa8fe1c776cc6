#pragma once

#include <vector>

// Milliseconds for the same step in two list views that differ only in their number of items.
struct StepTimes {
    double ofLongList;   // 100,000 items
    double ofShortList;  // 100 items
};

// Turns the wheel over each list in turn, near its end, and times every notch until the window has
// been given the new rows. Tarnwick itself has no list this long, so the lists are made here, from
// the library that it is linked with.
std::vector<StepTimes> TimeScrollSteps(int count);
