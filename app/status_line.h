#pragma once

#include <string_view>

// A text that is too long for the line, as most clock times are, makes its letters smaller. They
// stay so until the line is cleared, rather than change with the number of digits.
void ShowStatus(std::string_view text);
void ClearStatus();
