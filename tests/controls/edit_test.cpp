/*
 * Drives an edit box in a real window with keys, mouse, clipboard and input method, then judges it
 * by its text, its caret and the pixels on screen. EditTest owns the box: Make replaces it and
 * gives it the focus, after which the helpers send input to the window, so the keys reach
 * whichever element is focused. The random tests apply each step both to the box and to PlainText,
 * a simple model, and compare the two. Points and rectangles are in the coordinates of the host
 * window.
 */
#include "controls/edit/edit.h"

#include <functional>
#include <memory>
#include <random>

#include "base/code_page.h"
#include "controls/drop_down/combox.h"
#include "controls/edit/clipboard.h"
#include "controls/menu/menu.h"
#include "engine/elements/label.h"
#include "tests/support/host_fixture.h"

// GoogleTest finds this by argument-dependent lookup, so it has to stay outside the unnamed
// namespace below. A failed comparison then prints a position as 2:5.
void PrintTo(const EditPosition& position, std::ostream* out) {
    *out << position.line << ':' << position.index;
}

namespace {

constexpr RectI kRow{20, 20, 160, 26};
constexpr RectI kPage{20, 20, 160, 90};
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kHighlight = RGB(51, 153, 255);

HWND CaretWindow() {
    // GetGUIThreadInfo fails unless cbSize is set. The window is null while the thread has no
    // caret.
    GUITHREADINFO info{.cbSize = sizeof info};
    GetGUIThreadInfo(GetCurrentThreadId(), &info);
    return info.hwndCaret;
}

std::string NumberedLines(int count) {
    std::string text = "1";
    for (int line = 2; line <= count; ++line) text += "\r\n" + std::to_string(line);
    return text;
}

class EditTest : public HostTest {
protected:
    // Destroys the former box first, so a test may call this once per case in a loop. It returns
    // void because ASSERT_TRUE leaves a function with a plain return.
    void Make(EditOptions options = {}) {
        edit.Destroy();
        options.backColor = White();
        ASSERT_TRUE(edit.Create(window, options.multiLine ? kPage : kRow, options));
        host.SetFocusElement(edit);
    }

    void Press(UINT key, int times = 1) {
        while (times-- > 0) PressKey(window, key);
    }

    void PressWith(UINT modifier, UINT key, int times = 1) {
        // The object needs a name: a temporary would end with this line, before the key is
        // pressed.
        const HeldKey held(modifier);
        Press(key, times);
    }

    void Paste(std::string_view text) {
        ASSERT_TRUE(SetClipboardText(window, text));
        PressWith(VK_CONTROL, 'V');
    }

    void Drag(Point from, Point to) {
        SendMouse(window, WM_LBUTTONDOWN, from, MK_LBUTTON);
        SendMouse(window, WM_MOUSEMOVE, to, MK_LBUTTON);
        SendMouse(window, WM_LBUTTONUP, to);
    }

    // A point on the caret, where the input method is told that it is.
    static Point CaretPoint() {
        POINT top{};
        GetCaretPos(&top);
        // Eight pixels down is a point inside the caret's height rather than at its tip, so
        // CaretIsDrawn can read its colour there.
        return {top.x, top.y + 8};
    }

    bool CaretIsDrawn() const { return IsNear(ColorAt(host, CaretPoint()), RGB(0, 0, 0), 40); }
    int Highlighted() const { return CountPixels(host, Trunc(edit.Rect()), kHighlight); }
    // Both accessors need a multi-line box that was made with scroll bars. A single-line box has
    // no children, and the pointer would be null.
    Ex_ScrollBar& VerticalBar() const { return static_cast<Ex_ScrollBar&>(*edit.FirstChild()); }
    Ex_ScrollBar& HorizontalBar() const { return static_cast<Ex_ScrollBar&>(*edit.LastChild()); }

    // The pixels of the box without its caret.
    std::vector<COLORREF> Look() {
        edit.Update();
        std::vector<COLORREF> pixels;
        const RectI area = Trunc(edit.Rect());
        for (int y = area.y; y < area.Bottom(); ++y) {
            for (int x = area.x; x < area.Right(); ++x) pixels.push_back(ColorAt(host, {x, y}));
        }
        return pixels;
    }

    Ex_Edit edit;
};

// What an edit box should do, on a string in which "\n" is the line break.
struct PlainText {
    // Wide characters make each offset one character, and a line break is one offset too, though
    // it is two bytes in the box.
    std::wstring text;
    // The end of the selection that stays put while Shift moves the caret. It may lie on either
    // side of the caret, and when they are equal nothing is selected.
    std::size_t anchor = 0;
    std::size_t caret = 0;

    // The search starts one before the offset, so a break at the offset itself still belongs to
    // the line it ends. In "ab\ncd", offset 4 gives 3 and offset 2 gives 0: without a match npos +
    // 1 wraps to 0. Offset 0 is handled apart because at - 1 would wrap.
    std::size_t LineStart(std::size_t at) const { return at ? text.rfind('\n', at - 1) + 1 : 0; }
    // Without a further break find gives npos, the largest value, and the minimum becomes the end
    // of the text.
    std::size_t LineEnd(std::size_t at) const { return std::min(text.find('\n', at), text.size()); }
    // Carries the caret's column to another line, cut at that line's end. In "abcd\nx" with the
    // caret at 3, going down asks for 5 + 3 = 8 and gets 6. The column is taken from the caret
    // each time, so a short line on the way shortens it for good.
    std::size_t SameColumn(std::size_t inLine) const {
        return std::min(LineStart(inLine) + caret - LineStart(caret), LineEnd(inLine));
    }
    std::wstring Selected() const {
        const auto [first, last] = std::minmax(anchor, caret);
        return text.substr(first, last - first);
    }

    std::size_t Target(UINT key) const {
        switch (key) {
            case VK_LEFT: return caret ? caret - 1 : 0;
            case VK_RIGHT: return std::min(caret + 1, text.size());
            case VK_HOME: return LineStart(caret);
            case VK_END: return LineEnd(caret);
            // One before the start of this line is the break that ends the line above. On the
            // first line the caret stays, as it does on the last line when going down.
            case VK_UP: return LineStart(caret) ? SameColumn(LineStart(caret) - 1) : caret;
            default: return LineEnd(caret) < text.size() ? SameColumn(LineEnd(caret) + 1) : caret;
        }
    }

    // With nothing selected this is a plain insertion. Both ends finish behind the new text, so no
    // selection survives an edit.
    void Replace(std::wstring_view with) {
        const std::size_t first = std::min(anchor, caret);
        text.replace(first, Selected().size(), with);
        anchor = caret = first + with.size();
    }

    static std::string Narrow(std::wstring_view wide) {
        std::string narrow;
        // Going byte by byte cannot split a character here, since the second byte of a double-byte
        // Windows code page is never as low as a line feed.
        for (const char byte : Ex_WideToAnsi(wide)) {
            if (byte == '\n') narrow += '\r';
            narrow += byte;
        }
        return narrow;
    }
};

class RandomEditTest : public EditTest {
protected:
    // Compares after each step, so a failure names the first step at which box and model part. The
    // caret check also requires the box to have scrolled to wherever the step left the caret.
    void EditAtRandom(EditScrollBars scrollBars) {
        Make({.multiLine = true, .scrollBars = scrollBars});
        for (int step = 0; step < 400; ++step) {
            SCOPED_TRACE(step);
            Step();
            ASSERT_EQ(edit.Text(), PlainText::Narrow(plain.text));
            ASSERT_EQ(edit.SelectedText(), PlainText::Narrow(plain.Selected()));
            ASSERT_TRUE(CaretIsDrawn());
        }
    }

    void Step() {
        constexpr UINT kMoves[] = {VK_LEFT, VK_LEFT, VK_RIGHT, VK_HOME, VK_END, VK_UP, VK_DOWN};
        constexpr std::wstring_view kPieces[] = {
            L"a", L" ", L"\n", L"中", L"€", L"丂z€文", L"x\n\n年 月", L"several words in a row "};
        // The move and the piece are both drawn even when the step uses neither. Adding, dropping
        // or reordering a draw changes the whole sequence that follows.
        const UINT move = kMoves[random() % std::size(kMoves)];
        const std::wstring_view piece = kPieces[random() % std::size(kPieces)];

        // Three of the eight outcomes insert, so the text tends to grow and gets enough lines to
        // scroll.
        switch (random() % 8) {
            case 0:
            case 1:
                Press(move);
                // With a selection, an arrow key still counts from the caret, not from the
                // selection's edge, and then drops the selection.
                plain.anchor = plain.caret = plain.Target(move);
                break;
            case 2:
                PressWith(VK_SHIFT, move);
                plain.caret = plain.Target(move);
                break;
            case 3:
                Press(VK_BACK);
                // Backspace without a selection first selects the character to the left, which may
                // be a whole line break. At the start of the text the target is the caret itself,
                // and nothing is removed.
                if (plain.anchor == plain.caret) plain.caret = plain.Target(VK_LEFT);
                plain.Replace(L"");
                break;
            case 4:
                Press(VK_DELETE);
                // Delete removes only a selection; with none, the text must stay as it is.
                plain.Replace(L"");
                break;
            default: edit.InsertText(PlainText::Narrow(piece)); plain.Replace(piece);
        }
    }

    // A fixed seed, used with plain remainders instead of library distributions, gives the same
    // steps on each run.
    std::mt19937 random{20261228};
    PlainText plain;
};

TEST_F(RandomEditTest, AScrollingBoxAgreesWithAPlainStringAndShowsItsCaret) {
    EditAtRandom(EditScrollBars::Both);
}

// The model knows nothing of wrapped rows, so Home, End, Up and Down have to go by the lines of
// the text even where one line fills several rows.
TEST_F(RandomEditTest, AWrappingBoxAgreesWithAPlainStringAndShowsItsCaret) {
    EditAtRandom(EditScrollBars::Vertical);
}

TEST_F(EditTest, EachModeFiltersTypingButNotPasting) {
    const struct {
        EditMode mode;
        std::string_view expected;
    } cases[] = {
        {EditMode::Normal, "a -1.2./~中"}, {EditMode::ReadOnly, ""},
        {EditMode::Password, "a -1.2./~"}, {EditMode::Integer, "-12中"},
        {EditMode::Decimal, "-1.2/中"},
    };
    for (const auto& [mode, expected] : cases) {
        Make({.inputMode = mode});
        // The tab, the delete code and the typed 文 leave nothing in any mode, nor does Return in a
        // single line. In Decimal the second dot is refused, while the slash is taken.
        TypeText(window, L"a -1.2./~\t\x7F文");
        Press(VK_RETURN);
        Paste("中");
        EXPECT_EQ(edit.Text(), expected);
    }
}

// Ctrl with a backslash, ], ^ or _ gives one of the codes 28 to 31, which nobody could see.
TEST_F(EditTest, TypedCharactersStartAtTheSpace) {
    const struct {
        wchar_t typed;
        std::string_view expected;
    } cases[] = {
        {L'\x1B', "ab"}, {L'\x1C', "ab"}, {L'\x1D', "ab"}, {L'\x1E', "ab"},
        {L'\x1F', "ab"}, {L' ', "a b"},   {L'~', "a~b"},   {L'\x7F', "ab"},
    };
    for (const EditMode mode : {EditMode::Normal, EditMode::Password}) {
        for (const auto& [typed, expected] : cases) {
            Make({.text = "ab", .inputMode = mode});
            // Between a and b, a character that is accepted shows where it went as well.
            Press(VK_RIGHT);
            TypeText(window, {&typed, 1});
            EXPECT_EQ(edit.Text(), expected) << "code " << int{typed};
        }
    }
}

TEST_F(EditTest, ASingleLineCutsOnlyWhatIsPasted) {
    Make({.text = "前后\r\nsecond", .scrollBars = EditScrollBars::Both});
    // Scroll bars were asked for, but a single line gets none.
    EXPECT_EQ(edit.FirstChild(), nullptr);
    Press(VK_RIGHT);
    Paste("a\nb\r\nc");
    // The pasted text loses its bare line feed and ends at the CR LF, giving "ab". The typed bar
    // shows that the caret stands behind it and that 后 was kept.
    TypeText(window, L"|");
    EXPECT_EQ(edit.Text(), "前ab|后");
}

TEST_F(EditTest, CutsAndCopiesThroughTheClipboard) {
    Make({.text = "甲a乙"});
    PressWith(VK_SHIFT, VK_RIGHT, 2);
    PressWith(VK_CONTROL, 'X');
    // Nothing is selected after the cut, so this copy must leave the clipboard alone.
    PressWith(VK_CONTROL, 'C');
    EXPECT_EQ(edit.Text(), "乙");
    EXPECT_EQ(ClipboardText(window), "甲a");

    edit.InputMode(EditMode::ReadOnly);
    // The order matters: with all selected, a working cut would empty the box and a working paste
    // would put 甲a back. Only the copy, which comes last, may have an effect.
    for (const UINT letter : {'A', 'X', 'V', 'C'}) PressWith(VK_CONTROL, letter);
    Press(VK_BACK);
    Press(VK_DELETE);
    EXPECT_EQ(edit.Text(), "乙");
    EXPECT_EQ(ClipboardText(window), "乙");
}

TEST_F(EditTest, APasswordIsMaskedAtOnceAndCannotBeSelected) {
    // Four stars for the four characters of the password below, which take more than four bytes.
    Make({.text = "****"});
    const auto stars = Look();
    Make({.text = "密码 a"});
    const auto clear = Look();
    edit.InputMode(EditMode::Password);
    EXPECT_TRUE(Look() == stars);

    PressWith(VK_SHIFT, VK_END);
    PressWith(VK_CONTROL, 'A');
    EXPECT_EQ(edit.SelectedText(), "");
    Drag({24, 33}, {100, 33});
    EXPECT_EQ(edit.SelectedText(), "");
    DoubleClick(window, {26, 33});
    EXPECT_EQ(edit.SelectedText(), "");
    RightClick(window, {26, 33});  // a menu would keep this from returning

    edit.InputMode(EditMode::Normal);
    EXPECT_TRUE(Look() == clear);
}

TEST_F(EditTest, NewColoursShow) {
    // Large bold strokes contain pixels that the letter covers fully, so the exact text colour can
    // be counted despite smoothed edges.
    Make({.text = "中中中", .font = {.size = 20, .style = Gdiplus::FontStyleBold}});
    edit.BackColor(Ex_ColorToArgb(RGB(0, 200, 0)));
    EXPECT_TRUE(Shows({150, 33}, RGB(0, 200, 0)));
    edit.SetTextColor(Ex_ColorToArgb(RGB(255, 0, 0)));
    EXPECT_GT(CountPixels(host, kRow, RGB(255, 0, 0)), 10);
}

TEST_F(EditTest, TheLongestDateFitsTheDateBox) {
    // Text that is cut off leaves less ink than the same text in a wide box. There is no border,
    // whose own ink would grow with the width. The check at 80 proves that the measure notices a
    // cut.
    const auto inkInWidth = [this](int width) {
        Ex_Edit box;
        const RectI bounds{20, 20, width, 26};
        box.Create(window, bounds,
                   {.text = "2026年12月28日", .backColor = {}, .border = BorderStyle::None});
        return CountInk(host, bounds, kPaper);
    };
    EXPECT_EQ(inkInWidth(94), inkInWidth(200));
    EXPECT_LT(inkInWidth(80), inkInWidth(200));
}

TEST_F(EditTest, AClickWhereTheCaretWasPutsItThereAgain) {
    // The first line wraps.
    Make({.text = "a b  中文，with blanks and 很长的一段中文字 to wrap \r\n\r\n end",
          .multiLine = true,
          .scrollBars = EditScrollBars::Vertical});
    // Counts the moves to a lower row. The text has three lines, so more than three rows prove
    // that the first one wrapped.
    int rows = 1;
    for (EditPosition position; position != EditPosition{3, 4};) {
        const Point before = CaretPoint();
        Press(VK_RIGHT);
        position = edit.Caret();
        const Point point = CaretPoint();
        if (point.y > before.y) ++rows;
        // The blank at which a row breaks may take no room.
        if (point == before && position.line == 1 && position.index > 5) continue;
        Click(window, point);
        ASSERT_EQ(edit.Caret(), position);
    }
    EXPECT_GT(rows, 3);
}

// GDI+ leaves trailing blanks out of a measured width unless told otherwise, which would keep the
// caret in place while blanks are typed.
TEST_F(EditTest, SpacesAtTheEndTakeRoom) {
    Make();
    TypeText(window, L" ");
    const Point first = CaretPoint();
    TypeText(window, L" ");
    EXPECT_GE(CaretPoint().x, first.x + 4);
    Click(window, first);
    EXPECT_EQ(edit.Caret(), (EditPosition{1, 1}));
}

TEST_F(EditTest, AClickBesideTheTextTakesTheNearestPlace) {
    Make({.text = "ab\r\n中文", .multiLine = true});
    Click(window, {150, 90});
    EXPECT_EQ(edit.Caret(), (EditPosition{2, 2}));
    Click(window, {20, 25});
    EXPECT_EQ(edit.Caret(), (EditPosition{2, 2})) << "the border is no part of the text";
    // The drag ends outside the box, above and left of it, and must still select back to the first
    // character.
    Drag({150, 90}, {5, 5});
    EXPECT_EQ(edit.SelectedText(), "ab\r\n中文");
}

TEST_F(EditTest, ADoubleClickSelectsAWordAndAFurtherClickTheLine) {
    const struct {
        int index;
        std::string_view word;
    } cases[] = {{1, "Ab9"}, {3, "Ab9"}, {4, "丂"}, {7, "x"}, {8, ""}};
    for (const auto& [index, word] : cases) {
        Make({.text = "Ab9 丂文x."});
        Press(VK_RIGHT, index);
        DoubleClick(window, CaretPoint());
        EXPECT_EQ(edit.SelectedText(), word);
    }
    // This counts as the third click only because it directly follows the double click of the last
    // case.
    Click(edit);
    EXPECT_EQ(edit.SelectedText(), "Ab9 丂文x.");
    Click(edit);
    EXPECT_EQ(edit.SelectedText(), "");
}

TEST_F(EditTest, TheHighlightCoversTheSelectionFromEitherEndAndGoesWithIt) {
    Make({.text = "first\r\n中 文\r\n\r\nfourth\r\nfifth", .multiLine = true});
    Press(VK_RIGHT, 2);
    const Point start = CaretPoint();
    PressWith(VK_SHIFT, VK_RIGHT, 12);
    const Point end = CaretPoint();
    const auto forwards = Look();
    EXPECT_GT(Highlighted(), 300);
    EXPECT_TRUE(Shows({26, (start.y + 2 * end.y) / 3}, kHighlight)) << "the empty line";
    EXPECT_EQ(CountPixels(host, {20, 20, start.x - 21, 10}, kHighlight), 0);
    EXPECT_EQ(CountPixels(host, {end.x + 1, end.y, 100, 30}, kHighlight), 0);

    Drag(end, start);
    EXPECT_TRUE(Look() == forwards);

    // The button stays down while the mouse returns to its start, so the highlight must shrink to
    // nothing during the drag itself.
    SendMouse(window, WM_LBUTTONDOWN, start, MK_LBUTTON);
    SendMouse(window, WM_MOUSEMOVE, end, MK_LBUTTON);
    SendMouse(window, WM_MOUSEMOVE, start, MK_LBUTTON);
    EXPECT_EQ(Highlighted(), 0);
}

TEST_F(EditTest, TheCaretBlinksAndGoesWithTheFocusAsTheSelectionDoes) {
    Make({.text = "ab"});
    PressWith(VK_SHIFT, VK_END);
    EXPECT_TRUE(WaitUntil([this] { return !CaretIsDrawn(); }));
    EXPECT_TRUE(WaitUntil([this] { return CaretIsDrawn(); }));

    Ex_Edit other;
    other.Create(window, Ex_AdjustRect(kRow, 0, 100));
    edit.Visible(false);
    ASSERT_TRUE(Shows(CentreOf(edit), kPaper));
    // A key that moves the caret must not make a hidden box paint.
    Press(VK_END);
    EXPECT_EQ(CountInk(host, kRow, kPaper), 0);
    edit.Visible(true);

    PressWith(VK_SHIFT, VK_HOME);
    // Read before the click, since afterwards the system caret belongs to the other box.
    const Point caret = CaretPoint();
    Click(other);
    EXPECT_EQ(edit.SelectedText(), "");
    EXPECT_EQ(Highlighted(), 0);
    EXPECT_TRUE(Shows(caret, kWhite));
}

TEST_F(EditTest, TheCaretIsNotDrawnWhereAnotherElementCoversIt) {
    constexpr COLORREF kCover = RGB(0, 160, 0);
    constexpr COLORREF kCaret = RGB(0, 0, 0);
    const struct {
        bool over;
        bool shown;
        bool upperHalf;
        COLORREF upper;
        COLORREF lower;
    } cases[] = {
        {false, true, false, kCaret, kCaret},
        {true, true, false, kCover, kCover},
        {true, true, true, kCover, kCaret},
        {true, false, false, kCaret, kCaret},
    };
    for (const auto& [over, shown, upperHalf, upper, lower] : cases) {
        SCOPED_TRACE(testing::Message() << over << shown << upperHalf);
        Make({.text = "ab"});
        POINT top{};
        GetCaretPos(&top);
        // The half cover ends 6 pixels below the top of the caret, so of the two samples below,
        // the one at 3 is covered and the one at 9 is not.
        const int height = upperHalf ? top.y - kRow.y + 6 : kRow.height;
        Ex_Label cover;
        cover.Create(window, {kRow.x, kRow.y, 30, height},
                     {.gradientColor1 = Ex_ColorToArgb(kCover),
                      .gradientColor2 = Ex_ColorToArgb(kCover),
                      .visible = shown});
        if (!over) cover.SetZOrder(ZOrder::Bottom);
        // The caret is at the start already, so this key leaves it at the place measured above.
        Press(VK_HOME);

        EXPECT_TRUE(IsNear(ColorAt(host, {top.x, top.y + 3}), upper, 40));
        EXPECT_TRUE(IsNear(ColorAt(host, {top.x, top.y + 9}), lower, 40));
    }
}

TEST_F(EditTest, TheWheelAndTheBarsScrollWithinTheText) {
    Make({.text = NumberedLines(30), .multiLine = true});
    const Ex_ScrollBar& bar = VerticalBar();
    // The page spans 20 to 180 across and 20 to 110 down. The vertical bar ends at 178 and 98,
    // just where the horizontal one begins, and that one ends at 168, where the vertical one
    // begins, so they leave the corner free.
    EXPECT_EQ(Trunc(bar.Rect()), (RectI{168, 23, 10, 75}));
    EXPECT_EQ(Trunc(HorizontalBar().Rect()), (RectI{22, 98, 146, 10}));

    TurnWheel(window, 1);
    EXPECT_EQ(bar.Position(), 0);
    TurnWheel(window, -1);
    EXPECT_EQ(bar.Position(), 3 * bar.LineStep());
    Click(window, {100, 28});
    EXPECT_EQ(edit.Caret().line, 4);

    // The mouse goes far below the bar, and the position must stop at the maximum.
    Drag({173, bar.Top() + bar.ThumbRect().y + 5}, {173, 200});
    EXPECT_EQ(bar.Position(), bar.Maximum());
    TypeText(window, L"x");
    EXPECT_TRUE(CaretIsDrawn()) << "typing brings the caret back from far away";
    EXPECT_LE(bar.Position(), 3 * bar.LineStep());
}

TEST_F(EditTest, ANewTextShowsItsStartOrOnRequestItsEnd) {
    Make({.multiLine = true});
    const std::string text = NumberedLines(30) + std::string(60, 'w');
    edit.Text(text, true);
    // The last line is "30" followed by 60 letters, hence 62.
    EXPECT_EQ(edit.Caret(), (EditPosition{30, 62}));
    EXPECT_EQ(VerticalBar().Position(), VerticalBar().Maximum());
    EXPECT_GT(HorizontalBar().Position(), 0);

    edit.Text(text);
    EXPECT_EQ(edit.Caret(), EditPosition{});
    EXPECT_EQ(VerticalBar().Position() + HorizontalBar().Position(), 0);
}

TEST_F(EditTest, ANewWidthWrapsAnew) {
    Make(
        {.text = std::string(200, 'w'), .multiLine = true, .scrollBars = EditScrollBars::Vertical});
    EXPECT_GT(VerticalBar().Maximum(), 0);
    edit.Width(370);
    EXPECT_LE(VerticalBar().Maximum(), 0);
    // The box now ends at 20 + 370 = 390, and the bar keeps 2 pixels from the edge and 10 for
    // itself.
    EXPECT_EQ(VerticalBar().Left(), 378);
}

// Narrower than any character, the wrapped text has no room, and each paint must leave nothing.
TEST_F(EditTest, ABoxTooNarrowForItsTextKeepsNothing) {
    Make({.text = "中 w", .multiLine = true, .scrollBars = EditScrollBars::Vertical});
    // Taken once the box exists, so that only what the resizing leaves behind can change the
    // count.
    const int handles = GdiHandleCount();
    for (int width = 1; width <= 24; ++width) edit.Width(width);
    EXPECT_EQ(GdiHandleCount(), handles);
}

TEST_F(EditTest, EachChangeIsReportedOnceToARoutineThatMayDeleteTheBox) {
    auto box = std::make_unique<Ex_Edit>();
    box->Create(window, kRow);
    host.SetFocusElement(*box);
    std::vector<std::string> seen;
    box->SetChangedHandler([&](Ex_Element*, Ex_Edit& changed) {
        seen.push_back(changed.Text());
        // Destroys the box while it is still handling the Backspace. The text was copied into the
        // list before, because the reference dies here too.
        if (seen.back().empty()) box.reset();
    });

    box->Text("ab");
    // The caret is at the start and nothing is selected, so neither this key nor Delete changes
    // the text or may report anything.
    Press(VK_BACK);
    Press(VK_DELETE);
    PressWith(VK_CONTROL, 'A');
    // Typing over the selection is one change: the list gets "c" without an empty text before it.
    TypeText(window, L"c");
    Press(VK_BACK);
    EXPECT_EQ(seen, (std::vector<std::string>{"ab", "c", ""}));
}

TEST_F(EditTest, WhatTheInputMethodComposesIsInsertedOnce) {
    Make();
    int characters = 0;
    edit.SetEventHandler(WM_CHAR, [&](const ElementEvent&) { ++characters; });
    for (std::wstring composed : {L"卡拉OK", L"€", L"ok"}) {
        characters = 0;
        const HIMC context = ImmGetContext(window);
        // The length is in bytes, even for the wide version of this function.
        ImmSetCompositionStringW(context, SCS_SETSTR, composed.data(),
                                 static_cast<DWORD>(composed.size() * sizeof(wchar_t)), nullptr, 0);
        ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
        ImmReleaseContext(window, context);
        // Waits for one WM_CHAR per composed character before the next round. The text compared at
        // the end would show a character inserted twice.
        ASSERT_TRUE(WaitUntil([&] { return characters == CountOf(composed); })) << edit.Text();
    }
    EXPECT_EQ(edit.Text(), "卡拉OK€ok");
}

TEST_F(EditTest, TheInputMethodAlwaysComesBack) {
    const auto hasInputMethod = [this] {
        // The context is null while the window is cut off from its input method, as it is for a
        // focused Integer box.
        const HIMC context = ImmGetContext(window);
        ImmReleaseContext(window, context);
        return context != nullptr;
    };
    Make({.inputMode = EditMode::Integer});
    EXPECT_FALSE(hasInputMethod());
    // The box has the focus already. A second focus message must not make it take the missing
    // context for the one to restore later.
    edit.SendMsg(EXM_SETFOCUS);
    edit.InputMode(EditMode::Normal);
    edit.SendMsg(EXM_KILLFOCUS);
    EXPECT_TRUE(hasInputMethod());

    Make({.inputMode = EditMode::ReadOnly});
    edit.Destroy();
    EXPECT_TRUE(hasInputMethod());
}

// The thread has one system caret, which tells the input method where to appear.
TEST_F(EditTest, OnlyTheBoxThatHasTheSystemCaretDestroysIt) {
    for (const bool destroysOwner : {false, true}) {
        // The other box makes the caret as it is created, and the box takes it with the focus.
        Ex_Edit other;
        other.Create(window, Ex_AdjustRect(kRow, 0, 100));
        Make({.text = "abc"});
        ASSERT_EQ(CaretWindow(), window);

        (destroysOwner ? edit : other).Destroy();
        // Destroying the other box must leave the caret alone, and destroying its owner must
        // remove it.
        EXPECT_EQ(CaretWindow(), destroysOwner ? nullptr : window) << destroysOwner;
    }
}

TEST_F(EditTest, ABoxMadeAndDestroyedMeanwhileLeavesTheFocusedBoxItsSystemCaret) {
    const RectI elsewhere = Ex_AdjustRect(kRow, 0, 100);
    const std::pair<const char*, std::function<std::unique_ptr<Ex_Element>()>> makers[] = {
        {"an edit box",
         [&] {
             auto box = std::make_unique<Ex_Edit>();
             box->Create(window, elsewhere);
             return box;
         }},
        {"an editable drop-down list",
         [&] {
             auto list = std::make_unique<Ex_Combox>();
             list->Create(window, elsewhere, {.editable = true});
             return list;
         }},
    };
    for (const auto& [name, make] : makers) {
        Make({.text = "abc"});
        // Away from the start, so a caret that the newcomer placed afresh would be noticed.
        Press(VK_END);
        const Point placed = CaretPoint();
        std::unique_ptr<Ex_Element> other = make();
        EXPECT_EQ(CaretPoint(), placed) << name;

        other.reset();
        EXPECT_EQ(CaretWindow(), window) << name;
    }
}

TEST_F(EditTest, TheContextMenuOffersWhatCanBeDoneAndPastes) {
    // Opens the menu over the box, clicks its row with that number and answers which were enabled.
    const auto choose = [this](int row) {
        // Has to be set up before the right click, which does not return while the menu is open.
        // The second routine then clicks the row from within that wait.
        const When opened([] { return VisibleWindow("Ri_ZeriraZE_Menu") != nullptr; },
                          [row] {
                              Click(VisibleWindow("Ri_ZeriraZE_Menu"), {50, row * 22 + 2});
                          });
        SetCursorPos(kBounds.x + CentreOf(edit).x, kBounds.y + CentreOf(edit).y);
        RightClick(window, CentreOf(edit));
        std::string enabled;
        // Gives one sign per item, in the order 1, 2, 3, 5, read after the menu has closed. "--+-"
        // means that only item 3, which pastes, was enabled.
        for (const int item : {1, 2, 3, 5}) {
            enabled += Ex_EditContextMenu.ItemState(item) == MenuItemState::Disabled ? '-' : '+';
        }
        return enabled;
    };
    ASSERT_TRUE(SetClipboardText(window, "粘贴 me"));
    edit.Create(window, kRow);
    EXPECT_EQ(choose(3), "--+-");
    EXPECT_EQ(edit.Text(), "粘贴 me");

    edit.InputMode(EditMode::ReadOnly);
    // The paste left the caret at the end, so two steps back select "me". Item 2 then copies it
    // over the longer text on the clipboard.
    PressWith(VK_SHIFT, VK_LEFT, 2);
    EXPECT_EQ(choose(2), "-+-+");
    EXPECT_EQ(ClipboardText(window), "me");
}

}  // namespace
