/*
 * Covers searching, slicing, replacing and cutting of text in which a character may take two
 * bytes. Positions count bytes from 1, and a match has to begin and end on whole characters.
 */
#include "base/text.h"

#include <gtest/gtest.h>

#include <climits>

TEST(Text, FindsByBytePosition) {
    // Four digits, two bytes of 年 and two more digits come before 月, which puts it at 9.
    EXPECT_EQ(FindInText("2026年12月", "月"), 9);
    EXPECT_EQ(FindInText("abab", "ab", 2), 3);
    EXPECT_EQ(FindInText("abab", "ab", 4), kNotInText);
    EXPECT_EQ(FindInText("ab", "abc"), kNotInText);
    EXPECT_EQ(FindInText("ab", ""), kNotInText);
    EXPECT_EQ(FindInText("年Ab", "aB"), kNotInText);
    EXPECT_EQ(FindInText("年Ab", "aB", 1, true), 3);
}

TEST(Text, AMatchNeverSplitsACharacter) {
    // The bytes of 丄 are 81 and 'A', those of 乤 81 and 'a'.
    EXPECT_EQ(FindInText("丄A", "A"), 3);
    // Byte 2 is the second half of 丄 and equals 'A', yet the search goes on to the real A at 3.
    EXPECT_EQ(FindInText("丄A", "A", 2), 3);
    EXPECT_EQ(FindInText("丄", "\x81"), kNotInText);
    EXPECT_EQ(FindInText("丄", "乤", 1, true), kNotInText);
}

TEST(Text, PiecesAreClampedToTheText) {
    EXPECT_EQ(TextHead("年月", 2), "年");
    EXPECT_EQ(TextHead("abc", 9), "abc");
    EXPECT_EQ(TextHead("abc", -1), "");
    EXPECT_EQ(TextSlice("abc", 2, 1), "b");
    // Start plus length would overflow an int here.
    EXPECT_EQ(TextSlice("abc", 3, INT_MAX), "c");
    EXPECT_EQ(TextSlice("abc", 0, 2), "");
    EXPECT_EQ(TextSlice("abc", 5, 2), "");
}

TEST(Text, SubstitutesTheOccurrencesAskedFor) {
    EXPECT_EQ(SubstituteText("#引号a#引号", "#引号", "\""), "\"a\"");
    // Inserted text is not searched again, or this would have no end.
    EXPECT_EQ(SubstituteText("aa", "a", "aa"), "aaaa");
    EXPECT_EQ(SubstituteText("aaaaa", "a", "b", {.start = 3, .count = 2}), "aabba");
    EXPECT_EQ(SubstituteText("aA丄", "A", "", {.ignoreCase = true}), "丄");
    EXPECT_EQ(SubstituteText("abc", "", "x"), "abc");
}

TEST(Text, CutsAtDelimiters) {
    EXPECT_EQ(TextLeftOf("2026年12月", "年"), "2026");
    // The search starts at byte 3, past the first dash, but the result still begins at the start
    // of the text.
    EXPECT_EQ(TextLeftOf("a-b-c", "-", 3), "a-b");
    EXPECT_EQ(TextLeftOf("aXb", "x"), "");
    EXPECT_EQ(TextBetween("月2026年12月1日", "年", "月"), "12");
    // #引号 stands for a double quote. Case is ignored unless the last argument is true, the reverse
    // of that flag in FindInText.
    EXPECT_EQ(TextBetween("Key=\"a\" key=\"b\"", "key=#引号", "#引号"), "a");
    EXPECT_EQ(TextBetween("Key=\"a\" key=\"b\"", "key=#引号", "#引号", 1, true), "b");
    EXPECT_EQ(TextBetween("2026年12", "年", "月"), "");
    EXPECT_EQ(TextBetween("12月", "年", "月"), "");
}
