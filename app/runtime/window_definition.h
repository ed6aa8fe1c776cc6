// What a top-level window is made from: its place, its units and the routines for its events.
// A definition also stands for its window or unit once that is loaded, and has to outlive it.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "base/win32.h"
#include "engine/drawing/geometry.h"

struct TimerDefinition {
    std::string_view name;

    std::function<void()> TimerTick;
};

// An icon in the notification area.
struct TrayIconDefinition {
    std::string_view name;
    std::string_view tooltip;
    int iconResource = 0;

    std::function<void()> TrayLeftUp;
    std::function<void()> TrayDoubleClick;
    std::function<void()> TrayRightUp;
    std::function<void(Point cursor)> TrayMouseMove;
};

// The window has no frame or caption of the system's, so all of it is client area.
struct WindowDefinition {
    std::string_view caption;
    POINT position = {};
    SIZE size = {};
    std::vector<const TimerDefinition*> timers;
    std::vector<const TrayIconDefinition*> trayIcons;

    // The window and its units exist, and it has not been shown yet.
    std::function<void()> WindowCreated;
    // The window is being destroyed, and its units still exist.
    std::function<void()> WindowDestroying;
    // The end of the session, which every window agrees to when asked, goes ahead (true) or has
    // been called off (false), as when another program held it up and the user cancelled.
    std::function<void(bool ending)> SessionEnded;
};
