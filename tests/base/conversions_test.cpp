/*
 * Converts numbers and moments to text, and text and floating-point values back to numbers, with
 * expected results for empty, malformed and out-of-range input.
 */
#include "base/conversions.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <utility>

TEST(Conversions, NumbersAsText) {
    EXPECT_EQ(FormatValueAsText(INT_MIN), "-2147483648");
    EXPECT_EQ(FormatValueAsText(59.0), "59");
    EXPECT_EQ(FormatValueAsText(-1.0), "-1");
    // Thirteen digits are kept and the last is rounded, so the row of sixes ends in 7.
    EXPECT_EQ(FormatValueAsText(2.0 / 3), "0.6666666666667");
}

TEST(Conversions, AMomentEndsWithItsLastPartThatIsNotZero) {
    const auto text = [](int hour, int minute, int second) {
        return FormatValueAsText(MakeDateTime(2026, 1, 5, hour, minute, second));
    };
    EXPECT_EQ(text(0, 0, 0), "2026年1月5日");
    EXPECT_EQ(text(22, 0, 0), "2026年1月5日22时");
    EXPECT_EQ(text(0, 5, 0), "2026年1月5日0时5分");
    EXPECT_EQ(text(0, 0, 1), "2026年1月5日0时0分1秒");
}

TEST(Conversions, ParsingReadsAsMuchAsIsADecimalNumber) {
    // Leading blanks and full-width digits are accepted, and reading stops at the first character
    // that cannot continue the number. The last text ends in half of a two-byte character, which
    // must end the number too.
    const std::pair<const char*, double> cases[] = {
        {"", 0},        {"abc", 0},   {"-", 0},         {"15313230", 15313230},
        {"  -1", -1},   {"+.5", 0.5}, {"1.5e2x", 150},  {"2e", 2},
        {"1.2.3", 1.2}, {"1 2", 1},   {"2026年", 2026}, {"　－１２．５", -12.5},
        {"0x10", 0},    {"inf", 0},   {"nan", 0},       {"7\xA3", 7},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(ParseDouble(text), number) << text;
}

TEST(Conversions, EveryNumberTruncatesToAnInt) {
    EXPECT_EQ(TruncateToInt(1.9), 1);
    EXPECT_EQ(TruncateToInt(-1.9), -1);
    // 1e999 is beyond a double as well as an int.
    EXPECT_EQ(TruncateToInt(ParseDouble("1e999")), INT_MAX);
    EXPECT_EQ(TruncateToInt(ParseDouble("-3e9")), INT_MIN);
    EXPECT_EQ(TruncateToInt(NAN), 0);
}
