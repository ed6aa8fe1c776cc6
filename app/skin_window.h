#pragma once

// Fills the empty skin window with its nine colours and shows it over the main window. A colour
// applies to both windows at once, and to later runs.
void BuildSkinWindow();
