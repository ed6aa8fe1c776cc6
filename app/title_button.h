#pragma once

#include <string>

#include "controls/button/image_button.h"

// Gives the button the pictures skin/NAME_0.png (normal), _1 (hot) and _2 (pressed) from the
// program's folder. Without them it cannot be seen, but still takes clicks.
void CreateTitleButton(Ex_ImageButton& button, HWND window, const RectI& bounds,
                       const std::wstring& name);
