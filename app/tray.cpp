#include "app/tray.h"

#include "app/runtime/unit_properties.h"
#include "app/window_definitions.h"

void HideInTray() {
    WriteUnitProperty(MainWindow, UnitShown, false);
    WriteUnitProperty(MainWindow, TrayIcon, TrayIconShown, true);
}

void RestoreFromTray() {
    WriteUnitProperty(MainWindow, UnitShown, true);
    WriteUnitProperty(MainWindow, WindowPlacement, PlacementKind::Centred);
    WriteUnitProperty(MainWindow, TrayIcon, TrayIconShown, false);
}

void RemoveTrayIcon() {
    DestroyUnit(MainWindow, TrayIcon);
}
