// The properties of loaded windows and their units. One that does not belong to the kind of unit
// it is used with does not compile.
//
//     WriteUnitProperty(MainWindow, UnitShown, false);
//     WriteUnitProperty(MainWindow, TrayIcon, TrayIconShown, true);
#pragma once

#include <type_traits>

#include "app/runtime/window_loader.h"

template <class Owner, class Value>
struct UnitProperty {
    Value (Owner::*read)() const;
    void (Owner::*write)(Value);
};

// The window's top left corner on the screen.
inline constexpr UnitProperty<LoadedWindow, int> UnitX{&LoadedWindow::X, &LoadedWindow::X};
inline constexpr UnitProperty<LoadedWindow, int> UnitY{&LoadedWindow::Y, &LoadedWindow::Y};
inline constexpr UnitProperty<LoadedWindow, bool> UnitShown{&LoadedWindow::Shown,
                                                            &LoadedWindow::Shown};
inline constexpr UnitProperty<LoadedWindow, PlacementKind> WindowPlacement{&LoadedWindow::Place,
                                                                           &LoadedWindow::Place};
inline constexpr UnitProperty<TimerUnit, int> TimerIntervalMs{&TimerUnit::IntervalMs,
                                                              &TimerUnit::IntervalMs};
inline constexpr UnitProperty<TrayIconUnit, bool> TrayIconShown{&TrayIconUnit::Shown,
                                                                &TrayIconUnit::Shown};

template <class Value>
Value ReadUnitProperty(const WindowDefinition& window, UnitProperty<LoadedWindow, Value> property) {
    return (LoadedUnit(window).*property.read)();
}

template <class UnitDefinition, class Owner, class Value>
Value ReadUnitProperty(const WindowDefinition& window, const UnitDefinition& unit,
                       UnitProperty<Owner, Value> property) {
    return (LoadedUnit(window, unit).*property.read)();
}

template <class Value>
void WriteUnitProperty(const WindowDefinition& window, UnitProperty<LoadedWindow, Value> property,
                       std::type_identity_t<Value> value) {
    (LoadedUnit(window).*property.write)(value);
}

template <class UnitDefinition, class Owner, class Value>
void WriteUnitProperty(const WindowDefinition& window, const UnitDefinition& unit,
                       UnitProperty<Owner, Value> property, std::type_identity_t<Value> value) {
    (LoadedUnit(window, unit).*property.write)(value);
}
