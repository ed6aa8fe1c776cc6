/*
 * Ends the process with a report when it crashes or when the event counter stands still for a
 * minute. The constructor stores the counter and its own thread's id in globals, because the crash
 * handlers get no context of their own, and starts a thread that polls the counter. Crash and hang
 * both finish in EndProcess, which prints the event reached. The globals serve one watchdog at a
 * time.
 */
#include "tests/stress/watchdog.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <span>

#include "base/handles.h"
#include "base/win32.h"
#include "engine/window/native_window.h"

namespace {

constexpr ULONGLONG kPatience = 60'000;  // milliseconds
constexpr DWORD kPollInterval = 100;

const std::atomic<int>* events = nullptr;
void* exceptionHandler = nullptr;
DWORD watchedThread = 0;

void EndProcess(const char* reason) {
    std::printf("%s at event %d\n", reason, events->load());
    std::fflush(stdout);
    // This runs no destructors and flushes no stdio buffers, hence the flush before it.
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
    // The top two bits of a code are its severity. An access violation, 0xC0000005, is reported,
    // and so is a C++ throw under MSVC, 0xE06D7363; a breakpoint, 0x80000003, goes on to the next
    // handler.
    constexpr DWORD kErrorSeverity = 0xC000'0000;
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    if (record.ExceptionCode >= kErrorSeverity) {
        std::printf("Exception %lX at 0x%p\n", record.ExceptionCode, record.ExceptionAddress);
        ReportCrash();
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

// Where the watched thread is now: its return addresses, found with the unwind tables.
void ReportStack() {
    const UniqueHandle thread(
        OpenThread(THREAD_SUSPEND_RESUME | THREAD_GET_CONTEXT, FALSE, watchedThread));
    // A thread's context is only valid while the thread is suspended, so it stays so for the whole
    // walk.
    if (!thread || SuspendThread(thread.get()) == static_cast<DWORD>(-1)) return;

    CONTEXT context{.ContextFlags = CONTEXT_FULL};
    if (GetThreadContext(thread.get(), &context)) {
        constexpr int kDeepest = 60;
        for (int depth = 0; depth < kDeepest && context.Rip; ++depth) {
            std::printf("  from 0x%p\n", reinterpret_cast<void*>(context.Rip));
            DWORD64 imageBase = 0;
            RUNTIME_FUNCTION* function = RtlLookupFunctionEntry(context.Rip, &imageBase, nullptr);
            if (!function) {  // a leaf function, which keeps its return address on top
                context.Rip = *reinterpret_cast<const DWORD64*>(context.Rsp);
                context.Rsp += sizeof(DWORD64);
                continue;
            }
            void* handlerData = nullptr;
            DWORD64 establisherFrame = 0;
            // Rewrites the context to that of the caller, so each pass climbs one frame until Rip
            // is zero or the depth runs out.
            RtlVirtualUnwind(UNW_FLAG_NHANDLER, imageBase, context.Rip, function, &context,
                             &handlerData, &establisherFrame, nullptr);
        }
    }
    ResumeThread(thread.get());
}

// What the random user could have seen: the windows of the watched thread.
void ReportWindows() {
    const WNDENUMPROC report = [](HWND window, LPARAM) {
        std::array<wchar_t, 64> className{};
        GetClassNameW(window, className.data(), className.size());
        const RectI bounds = WindowBounds(window);
        std::printf("  window %p %ls: %s%s%s at %d,%d %dx%d\n", static_cast<void*>(window),
                    className.data(), IsWindowVisible(window) ? "visible" : "hidden",
                    IsWindowEnabled(window) ? "" : ", disabled",
                    IsIconic(window) ? ", minimised" : "", bounds.x, bounds.y, bounds.width,
                    bounds.height);
        return TRUE;
    };
    EnumThreadWindows(watchedThread, report, 0);
}

void WatchProgress(const std::stop_token& stop) {
    // No count from zero up equals -1, so the first pass sets the deadline before it is compared.
    int seen = -1;
    for (ULONGLONG deadline = 0; !stop.stop_requested(); Sleep(kPollInterval)) {
        if (*events != seen) {
            seen = *events;
            deadline = GetTickCount64() + kPatience;
        }
        if (GetTickCount64() > deadline) {
            ReportWindows();
            ReportStack();
            EndProcess("Hang");
        }
    }
}

}  // namespace

Watchdog::Watchdog(const std::atomic<int>& eventCount) {
    // The globals come before the handlers and the thread, which read them. The watchdog has to be
    // made on the thread it is to watch, and the counter has to outlive it.
    events = &eventCount;
    watchedThread = GetCurrentThreadId();
    exceptionHandler = AddVectoredExceptionHandler(TRUE, OnException);
    std::signal(SIGABRT, [](int) { ReportCrash(); });
    thread = std::jthread(WatchProgress);
}

Watchdog::~Watchdog() {
    // The polling thread still runs here; the jthread asks it to stop and joins it after this
    // body, which can take one poll interval.
    std::signal(SIGABRT, SIG_DFL);
    RemoveVectoredExceptionHandler(exceptionHandler);
}
