#include "app/runtime/loaded_window.h"

#include <algorithm>
#include <utility>

#include "engine/window/native_window.h"

namespace {

UnitWindowOptions WindowOptions(const WindowDefinition& definition,
                                const LoadedWindowOptions& options) {
    UnitWindowOptions window = {.title = definition.caption,
                                .style = WS_POPUP | WS_SYSMENU,
                                .parent = options.owner,
                                .position = definition.position,
                                .size = definition.size,
                                .takesCommands = true};
    if (!options.isDialog) {
        window.style |= WS_MINIMIZEBOX;
        // A window that has an owner gets a taskbar button only by asking for it.
        window.extendedStyle |= WS_EX_APPWINDOW;
    }
    return window;
}

template <class Units>
auto* FindIn(const Units& units, typename Units::key_type definition) {
    const auto entry = units.find(definition);
    return entry == units.end() ? nullptr : entry->second.get();
}

void MoveTo(HWND window, int left, int top) {
    const RectI bounds = WindowBounds(window);
    if (bounds.x == left && bounds.y == top) return;
    SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void RestoreAndCentre(HWND window) {
    // A window that was minimised while maximised comes back maximised, and takes a second step.
    if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    if (IsZoomed(window)) ShowWindow(window, SW_RESTORE);

    const RectI bounds = WindowBounds(window);
    MoveTo(window, (GetSystemMetrics(SM_CXSCREEN) - bounds.width) / 2,
           (GetSystemMetrics(SM_CYSCREEN) - bounds.height) / 2);
}

}  // namespace

LoadedWindow::LoadedWindow(const WindowDefinition& itsDefinition, LoadedWindowOptions itsOptions)
    : Unit(WindowOptions(itsDefinition, itsOptions)),
      definition(itsDefinition),
      options(std::move(itsOptions)) {
    lifetime.Begin();
    for (const TimerDefinition* timer : definition.timers) {
        timers[timer] = std::make_unique<TimerUnit>(*timer, Handle());
    }
    for (const TrayIconDefinition* icon : definition.trayIcons) {
        trayIcons[icon] = std::make_unique<TrayIconUnit>(*icon, Handle());
    }
    if (options.isDialog) modalSpan.emplace(Handle());
}

bool LoadedWindow::IsComplete() const {
    const auto exists = [](const auto& entry) { return entry.second->Handle() != nullptr; };
    return Handle() && std::ranges::all_of(timers, exists) &&
           std::ranges::all_of(trayIcons, exists);
}

TimerUnit* LoadedWindow::Find(const TimerDefinition& timer) const {
    return FindIn(timers, &timer);
}

TrayIconUnit* LoadedWindow::Find(const TrayIconDefinition& icon) const {
    return FindIn(trayIcons, &icon);
}

int LoadedWindow::X() const {
    return WindowBounds(Handle()).x;
}

void LoadedWindow::X(int left) {
    MoveTo(Handle(), left, Y());
}

int LoadedWindow::Y() const {
    return WindowBounds(Handle()).y;
}

void LoadedWindow::Y(int top) {
    MoveTo(Handle(), X(), top);
}

bool LoadedWindow::Shown() const {
    return IsWindowVisible(Handle()) != FALSE;
}

void LoadedWindow::Shown(bool show) {
    ShowWindow(Handle(), show ? SW_SHOW : SW_HIDE);
}

void LoadedWindow::Place(PlacementKind value) {
    placement = value;
    if (!Shown()) return;
    switch (value) {
        case PlacementKind::Normal: ShowWindow(Handle(), SW_SHOWNORMAL); break;
        case PlacementKind::Centred: RestoreAndCentre(Handle()); break;
        case PlacementKind::Minimized: ShowWindow(Handle(), SW_MINIMIZE); break;
        case PlacementKind::Maximized: ShowWindow(Handle(), SW_MAXIMIZE); break;
    }
}

void LoadedWindow::Close() {
    // A closing effect lets messages through, and one of them may ask again.
    if (destroying || std::exchange(closing, true)) return;

    const auto alive = Watch();
    SendMessageW(Handle(), WM_CLOSE, 0, 0);
    if (alive) Destroy();
}

void LoadedWindow::Destroy() {
    if (destroying) return;
    if (modalSpan) modalSpan->End();
    DestroyWindow(Handle());
}

std::optional<LRESULT> LoadedWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (modalSpan) modalSpan->Follow(message, wParam, lParam);
    switch (message) {
        case WM_DESTROY: OnDestroy(); break;
        // Whoever began it, the program never holds the end of a session up.
        case WM_QUERYENDSESSION: return TRUE;
        case WM_ENDSESSION: Raise(definition.SessionEnded, wParam != FALSE); return 0;
        default:
            if (message == TrayIconUnit::TaskbarCreatedMessage()) OnTaskbarCreated();
    }
    return kPassOn;
}

// A hidden window whose icon the new taskbar refuses could be neither brought back nor told to
// end its work. It goes to the taskbar instead, minimised, as when the icon is refused at once, and
// the icon is given up: a later taskbar would otherwise add it beside the window's button.
void LoadedWindow::OnTaskbarCreated() {
    bool wayBackLost = false;
    for (const auto& [_, icon] : trayIcons) {
        if (icon->OnTaskbarCreated() || Shown()) continue;
        icon->Shown(false);
        wayBackLost = true;
    }
    if (!wayBackLost) return;
    placement = PlacementKind::Minimized;
    ShowWindow(Handle(), SW_SHOWMINNOACTIVE);
}

void LoadedWindow::OnDestroy() {
    if (std::exchange(destroying, true)) return;

    Raise(definition.WindowDestroying);
    Abandon();
    Raise(options.onDestroyed);
}
