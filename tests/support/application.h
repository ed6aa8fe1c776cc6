#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/globals.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_power.h"
#include "tests/support/host_fixture.h"

// The whole program inside a test process, from its open main window to its tear-down. Its clock
// stands still, its power requests are only written down, and it leaves no settings file behind.
// There can be one at a time. A click on its close button ends the process, as it always does.
class Application {
public:
    // `settings` is the text of the settings file that it finds.
    explicit Application(DateTime start, std::string_view settings = {});
    ~Application();

    // Null once the main window has been closed.
    static HWND Window() { return WindowHosts[kMainHost]->Hwnd(); }

    // Lets the seconds go by at once, with a tick of whichever timer runs after each.
    void Pass(int seconds);

    FakeClock clock;
    FakePower power;
};

// The popup or dialog over the main window, once it takes input; until then null.
HWND OpenBox();
