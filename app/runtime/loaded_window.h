#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "app/runtime/disabled_windows.h"
#include "app/runtime/timer_unit.h"
#include "app/runtime/tray_icon_unit.h"
#include "app/runtime/unit.h"
#include "app/runtime/window_definition.h"
#include "base/lifetime.h"

enum class PlacementKind {
    Normal = 0,
    Centred = 1,  // Restored, in the middle of the screen.
    Minimized = 2,
    Maximized = 3,
};

struct LoadedWindowOptions {
    HWND owner = nullptr;
    bool isDialog = false;
    // Raised after WindowDestroying. It has to delete the object, which takes the units along.
    std::function<void()> onDestroyed;
};

// The window of a definition, with its units. It starts out hidden.
class LoadedWindow final : public Unit {
public:
    LoadedWindow(const WindowDefinition& itsDefinition, LoadedWindowOptions itsOptions);

    const WindowDefinition& Definition() const { return definition; }
    Watched<LoadedWindow> Watch() { return lifetime.Watch(*this); }

    // Whether the system could create the window and every unit.
    bool IsComplete() const;

    // Null for a unit that is not, or no longer, on the window.
    TimerUnit* Find(const TimerDefinition& timer) const;
    TrayIconUnit* Find(const TrayIconDefinition& icon) const;
    void Remove(const TimerDefinition& timer) { timers.erase(&timer); }
    void Remove(const TrayIconDefinition& icon) { trayIcons.erase(&icon); }

    int X() const;
    void X(int left);
    int Y() const;
    void Y(int top);
    bool Shown() const;
    void Shown(bool show);
    // The value last written. A hidden window only remembers it.
    PlacementKind Place() const { return placement; }
    void Place(PlacementKind value);

    // Close goes through WM_CLOSE, which lets whoever draws the window play an effect first.
    void Close();
    void Destroy();

private:
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy();
    void OnTaskbarCreated();

    const WindowDefinition& definition;
    const LoadedWindowOptions options;
    std::map<const TimerDefinition*, std::unique_ptr<TimerUnit>> timers;
    std::map<const TrayIconDefinition*, std::unique_ptr<TrayIconUnit>> trayIcons;
    std::optional<ModalSpan> modalSpan;  // only for a dialog
    PlacementKind placement = PlacementKind::Normal;
    bool closing = false;
    bool destroying = false;
    Lifetime lifetime;
};
