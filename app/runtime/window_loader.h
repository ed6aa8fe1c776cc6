// Loads windows from their definitions, and finds them and their units again.
//
// It is a fatal error when a window cannot be created, and to name a window or unit that is not
// loaded. Only DestroyUnit does not mind the latter.
#pragma once

#include "app/runtime/loaded_window.h"
#include "app/runtime/window_definition.h"

// Makes the hidden window that owns the loaded ones. Part of InitRuntime.
void PrepareWindowLoading();

// Creates the window and its units, raises WindowCreated and shows the window. Does nothing when
// the window is loaded already.
void LoadStartupWindow(const WindowDefinition& window);

// The same for any further window. A dialog belongs to the window loaded before it and disables
// all others, and the call returns only when it has been closed.
void OpenWindowFromData(const WindowDefinition& window, bool asDialog);

// Runs until no loaded window is left.
void RunMessageLoop();

// Destroys them from the newest to the oldest, without closing effects.
void DestroyLoadedWindows();

// Null when the window is not loaded.
LoadedWindow* FindLoadedWindow(const WindowDefinition& window);

[[noreturn]] void FatalNotLoaded();

inline LoadedWindow& LoadedUnit(const WindowDefinition& window) {
    if (LoadedWindow* loaded = FindLoadedWindow(window)) return *loaded;
    FatalNotLoaded();
}

template <class UnitDefinition>
auto& LoadedUnit(const WindowDefinition& window, const UnitDefinition& unit) {
    if (auto* loaded = LoadedUnit(window).Find(unit)) return *loaded;
    FatalNotLoaded();
}

inline HWND GetUnitHandle(const WindowDefinition& window) {
    return LoadedUnit(window).Handle();
}

template <class UnitDefinition>
HWND GetUnitHandle(const WindowDefinition& window, const UnitDefinition& unit) {
    return LoadedUnit(window, unit).Handle();
}

// Closes and destroys the window.
inline void DestroyUnit(const WindowDefinition& window) {
    if (LoadedWindow* loaded = FindLoadedWindow(window)) loaded->Close();
}

template <class UnitDefinition>
void DestroyUnit(const WindowDefinition& window, const UnitDefinition& unit) {
    if (LoadedWindow* loaded = FindLoadedWindow(window)) loaded->Remove(unit);
}
