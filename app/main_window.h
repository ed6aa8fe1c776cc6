#pragma once

// Fills the empty main window with its elements, set to the current time, and shows it.
void BuildMainWindow();
