// The main window's hiding place in the notification area. A running task goes on meanwhile.
#pragma once

void HideInTray();

// The window comes back in the middle of the screen, wherever it was.
void RestoreFromTray();

// Leaves no dead icon behind when the main window is destroyed.
void RemoveTrayIcon();
