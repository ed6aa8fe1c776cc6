// Narrow text is code page 936 whatever the system's own code page is. It becomes UTF-16 at the
// boundary to Windows.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

std::wstring Ex_AnsiToWide(std::string_view text);
std::string Ex_WideToAnsi(std::wstring_view text);

// The number of UTF-16 units of the text. Every character of the code page is one unit.
int Ex_WideLength(std::string_view text);

// The length in bytes of the character that the text starts with: 2 for a lead byte followed by a
// trail byte, 0 for an empty text, otherwise 1 (also for the euro sign and a lone lead byte).
std::size_t FirstCharLength(std::string_view text);
