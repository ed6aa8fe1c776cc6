/*
 * Runs the program for a test: the constructor puts the settings file in place, then builds the
 * globals and the main window, `Pass` moves the clock and ticks timers by hand, and the destructor
 * takes it all down.
 */
#include "tests/support/application.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/runtime/program.h"
#include "app/runtime/unit_properties.h"
#include "app/settings.h"
#include "app/window_definitions.h"
#include "base/message_loop.h"
#include "controls/startup.h"

Application::Application(DateTime start, std::string_view settings) : clock(start) {
    // The real pointer must not hover over what is being tested.
    SetCursorPos(0, 0);
    DeleteFileW(SettingsFile().c_str());
    if (!settings.empty()) std::ofstream(std::filesystem::path(SettingsFile())) << settings;

    InitRuntime();
    CreateGlobals();
    LoadStartupWindow(MainWindow);
    SetForegroundWindow(Window());
    PumpPendingMessages();
}

Application::~Application() {
    // The windows go before the globals. The fake clock and power are members, so they still stand
    // in during this body.
    DestroyLoadedWindows();
    DestroyGlobals();
    FillEditContextMenu();  // It went with the globals, and other tests need it.
    DeleteFileW(SettingsFile().c_str());
}

void Application::Pass(int seconds) {
    for (int i = 0; i < seconds; ++i) {
        constexpr double kSecondsPerDay = 24 * 60 * 60;
        // Rounding to whole seconds keeps errors from adding up: 2.5 days is 216000 seconds and
        // becomes 216001 / 86400.
        clock.now.days = (std::round(clock.now.days * kSecondsPerDay) + 1) / kSecondsPerDay;
        for (const TimerDefinition* timer : MainWindow.timers) {
            if (ReadUnitProperty(MainWindow, *timer, TimerIntervalMs) > 0) timer->TimerTick();
        }
    }
}

HWND OpenBox() {
    const HWND active = GetActiveWindow();
    const Ex_Window* host = Ex_WindowFromHwnd(active);
    return host && active != Application::Window() && !host->Busy() ? active : nullptr;
}
