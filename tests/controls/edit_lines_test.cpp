/*
 * Checks how a text is split into lines, cut, joined and counted when some of its characters take
 * two bytes. The tests build their lines through Holding and read most results back through
 * LinesOf, so a wrong split shows as a wrong list. Lines and positions count from 1.
 */
#include "controls/edit/edit_lines.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

Ex_EditLines Holding(std::string_view text, bool multiLine = true,
                     EditMode mode = EditMode::Normal) {
    Ex_EditLines lines;
    lines.SetText(text, multiLine, mode, "●");
    return lines;
}

Texts LinesOf(const Ex_EditLines& lines) {
    Texts texts;
    for (int line = 1; line <= lines.LineCount(); ++line) texts.push_back(lines.LineText(line));
    return texts;
}

TEST(EditLines, SplitsAtCrLfAndDropsBareLf) {
    const struct {
        // The last case gives its length, so the zero byte is inside the string, and the text must
        // end there.
        std::string text;
        Texts multiLine;
    } cases[] = {
        {"", {""}},
        {"a\r\n", {"a", ""}},
        {"ab\r\n\r\n中d", {"ab", "", "中d"}},
        {"\na\n\nb\r\n\nc", {"ab", "c"}},
        {"a\r\rb", {"a\r\rb"}},
        {{"a\0b", 3}, {"a"}},
    };
    for (const auto& [text, multiLine] : cases) {
        EXPECT_EQ(LinesOf(Holding(text)), multiLine);
        // A single line keeps what precedes the first CR LF.
        EXPECT_EQ(LinesOf(Holding(text, false)), Texts{multiLine.front()});
    }
}

TEST(EditLines, TakesRangesInEitherOrderAndOutsideTheText) {
    Ex_EditLines lines = Holding("ab\r\ncd");
    // A line break counts as two positions: a and b are 1 and 2, CR LF 3 and 4, so c is 5.
    EXPECT_EQ(lines.LineStart(2), 5);
    EXPECT_EQ(lines.LineStart(3), 0);
    EXPECT_EQ(lines.LineText(0), "");
    EXPECT_EQ(lines.TextRange(99, 5), "cd");

    // The higher end is exclusive: positions 3 and 4 go, c stays.
    lines.DeleteRange(5, 3);
    lines.InsertAt(0, "<", true);
    lines.InsertAt(99, ">", true);
    EXPECT_EQ(LinesOf(lines), Texts{"<abcd>"});
}

TEST(EditLines, DisplaysSpacesAsTabsAndPasswordsByTheCharacter) {
    EXPECT_EQ(Holding("a b").LineText(1, {}, true), "a\tb");
    EXPECT_EQ(Holding("中文 ", false, EditMode::Password).LineText(1, {}, true), "●●●");
}

TEST(EditLines, CountsBytesByTheRealLeadBytes) {
    EXPECT_EQ(Ex_CharsToBytes("中文a", 0), 0);
    EXPECT_EQ(Ex_CharsToBytes("中文a", 2), 4);
    EXPECT_EQ(Ex_CharsToBytes("中文a", 9), 5);
    EXPECT_EQ(Ex_CharsToBytes("\x80中", 1), 1);
    EXPECT_EQ(Ex_CharsToBytes("\xD6 a", 1), 1);
    EXPECT_EQ(Ex_CharsToBytes("a\xD6", 2), 2);
}

TEST(EditLines, ALoneLeadByteNeverTakesHalfOfItsNewNeighbour) {
    Ex_EditLines lines = Holding("\xD6 中\xD6");
    // Removing the blank puts the lone lead byte right before 中.
    lines.DeleteRange(2, 3);
    lines.InsertAt(5, "文", true);
    EXPECT_EQ(lines.Text(), "?中?文");
}

}  // namespace
