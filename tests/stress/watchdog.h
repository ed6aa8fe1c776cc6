#pragma once

#include <atomic>
#include <thread>

// While one exists, a crash, a failed assertion or a minute without progress ends the process with
// the number of the last event and, for a crash, the return addresses for addr2line.
class Watchdog {
public:
    explicit Watchdog(const std::atomic<int>& eventCount);
    ~Watchdog();

private:
    std::jthread thread;
};
