#include "tests/stress/watchdog.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <span>

#include "base/win32.h"

namespace {

constexpr ULONGLONG kPatience = 60'000;  // milliseconds
constexpr DWORD kPollInterval = 100;

const std::atomic<int>* events = nullptr;
void* exceptionHandler = nullptr;

void EndProcess(const char* reason) {
    std::printf("%s at event %d\n", reason, events->load());
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
}

void ReportCrash() {
    std::array<void*, 60> frames{};
    const WORD count = CaptureStackBackTrace(0, frames.size(), frames.data(), nullptr);
    for (const void* frame : std::span(frames).first(count)) std::printf("  from 0x%p\n", frame);
    EndProcess("Crash");
}

// The system swallows some exceptions that happen inside a window procedure, so this sees them
// before any other handler does. Nothing in the program raises an error on purpose.
LONG WINAPI OnException(EXCEPTION_POINTERS* exception) {
    constexpr DWORD kErrorSeverity = 0xC000'0000;
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    if (record.ExceptionCode >= kErrorSeverity) {
        std::printf("Exception %lX at 0x%p\n", record.ExceptionCode, record.ExceptionAddress);
        ReportCrash();
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

void WatchProgress(const std::stop_token& stop) {
    int seen = -1;
    for (ULONGLONG deadline = 0; !stop.stop_requested(); Sleep(kPollInterval)) {
        if (*events != seen) {
            seen = *events;
            deadline = GetTickCount64() + kPatience;
        }
        if (GetTickCount64() > deadline) EndProcess("Hang");
    }
}

}  // namespace

Watchdog::Watchdog(const std::atomic<int>& eventCount) {
    events = &eventCount;
    exceptionHandler = AddVectoredExceptionHandler(TRUE, OnException);
    std::signal(SIGABRT, [](int) { ReportCrash(); });
    thread = std::jthread(WatchProgress);
}

Watchdog::~Watchdog() {
    std::signal(SIGABRT, SIG_DFL);
    RemoveVectoredExceptionHandler(exceptionHandler);
}
