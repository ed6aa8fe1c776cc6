// Numbers and moments as text, and back.
#pragma once

#include <string>
#include <string_view>

#include "base/date_time.h"

std::string FormatValueAsText(int value);

// At most 13 significant digits, without trailing zeros: 59.0 gives "59".
std::string FormatValueAsText(double value);

// "2026年12月21日22时0分7秒", cut after the last part of the time of day that is not zero.
std::string FormatValueAsText(DateTime value);

// The decimal number that the text starts with after any spaces, or 0 if there is none. The
// full-width forms of digits, signs and the point count as their ASCII characters.
double ParseDouble(std::string_view text);

// Truncates toward zero. A value beyond the range of int gives the nearer end of it, NaN gives 0.
int TruncateToInt(double value);
