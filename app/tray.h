// The main window's hiding place in the notification area. A running task goes on meanwhile.
#pragma once

// The icon comes first: a hidden window without it could neither be brought back nor be told to
// cancel. False, with nothing changed, when the notification area takes no icon.
[[nodiscard]] bool HideInTray();

// The window comes back in the middle of the screen, wherever it was.
void RestoreFromTray();

// Leaves no dead icon behind when the main window is destroyed.
void RemoveTrayIcon();
