#pragma once

#include <atomic>
#include <thread>

// While one exists, a crash, a failed assertion or a minute without progress ends the process with
// the number of the last event and the return addresses for addr2line; a hang also lists the
// windows of the thread that made no progress.
class Watchdog {
public:
    explicit Watchdog(const std::atomic<int>& eventCount);
    ~Watchdog();

private:
    std::jthread thread;
};
