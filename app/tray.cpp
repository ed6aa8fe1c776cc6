#include "app/tray.h"

#include "app/runtime/unit_properties.h"
#include "app/window_definitions.h"

bool HideInTray() {
    WriteUnitProperty(MainWindow, TrayIcon, TrayIconShown, true);
    if (!ReadUnitProperty(MainWindow, TrayIcon, TrayIconShown)) {
        // Nor should a new taskbar add it later, for a window that is not hidden.
        WriteUnitProperty(MainWindow, TrayIcon, TrayIconShown, false);
        return false;
    }
    WriteUnitProperty(MainWindow, UnitShown, false);
    return true;
}

void RestoreFromTray() {
    WriteUnitProperty(MainWindow, UnitShown, true);
    WriteUnitProperty(MainWindow, WindowPlacement, PlacementKind::Centred);
    WriteUnitProperty(MainWindow, TrayIcon, TrayIconShown, false);
}

void RemoveTrayIcon() {
    DestroyUnit(MainWindow, TrayIcon);
}
