#include "base/conversions.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/code_page.h"

namespace {

wchar_t HalfWidth(wchar_t character) {
    if (character == L'\u3000') return L' ';
    const bool fullWidth = character >= L'！' && character <= L'～';
    return fullWidth ? static_cast<wchar_t>(character - L'！' + L'!') : character;
}

}  // namespace

std::string FormatValueAsText(int value) {
    return std::to_string(value);
}

std::string FormatValueAsText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.13g", value);
    return text;
}

std::string FormatValueAsText(DateTime value) {
    const int hour = HourOf(value);
    const int minute = MinuteOf(value);
    const int second = SecondOf(value);

    std::string text = FormatValueAsText(YearOf(value)) + "年" + FormatValueAsText(MonthOf(value)) +
                       "月" + FormatValueAsText(DayOfMonthOf(value)) + "日";
    if (hour != 0 || minute != 0 || second != 0) text += FormatValueAsText(hour) + "时";
    if (minute != 0 || second != 0) text += FormatValueAsText(minute) + "分";
    if (second != 0) text += FormatValueAsText(second) + "秒";
    return text;
}

double ParseDouble(std::string_view text) {
    std::wstring wide = Ex_AnsiToWide(text);
    std::ranges::transform(wide, wide.begin(), HalfWidth);

    // Left to itself, strtod would also read hexadecimal numbers, "inf" and "nan".
    const std::size_t end = wide.find_first_not_of(L" +-.0123456789eE");
    return std::strtod(Ex_WideToAnsi(wide.substr(0, end)).c_str(), nullptr);
}

int TruncateToInt(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}
