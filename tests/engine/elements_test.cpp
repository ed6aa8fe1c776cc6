/*
 * Drives labels, pictures and caption buttons in a real window and judges them mostly by the
 * pixels that reach it. A test creates an element in the fixture's window, changes it through its
 * setters and then counts or samples colours through the host. An Unseen pair brackets such a
 * change: begin runs before it, end after it, and the pixels are read last. Transitions, animation
 * frames and window state changes need the message loop, so those tests wait or pump before they
 * check; a check marked "at once" deliberately runs no loop first.
 */
#include <array>

#include "base/message_loop.h"
#include "engine/window/native_window.h"
#include "tests/engine/probe.h"
#include "tests/support/host_fixture.h"

namespace {

// A way to keep an element from showing what it paints, and its end.
struct Unseen {
    // The lambdas below capture nothing, which lets them convert to plain function pointers and
    // keeps the pairs constexpr.
    void (*begin)(Ex_Element&);
    void (*end)(Ex_Element&);
};
constexpr Unseen kHidden{[](Ex_Element& element) { element.Visible(false); },
                         [](Ex_Element& element) { element.Visible(true); }};
constexpr Unseen kDisabled{[](Ex_Element& element) { element.Disabled(true); },
                           [](Ex_Element& element) { element.Disabled(false); }};
constexpr Unseen kLocked{[](Ex_Element& element) { element.LockRedraw(); },
                         [](Ex_Element& element) { element.UnlockRedraw(); }};
// Back to the place that it had before it lost its width.
constexpr Unseen kNarrowed{[](Ex_Element& element) { element.Width(0); },
                           [](Ex_Element& element) { element.MoveTo(Trunc(element.OldRect())); }};

class Label : public HostTest {
protected:
    int Ink(const RectI& area) const { return CountInk(host, area, kPaper); }

    Ex_Label label;
};

TEST_F(Label, DrawsItsTextWhereItIsAligned) {
    // Both areas are corners of the label's own rectangle: 160 + 60 = 20 + 200 at the right, and
    // 55 + 25 = 20 + 60 at the bottom.
    constexpr RectI kTopLeft{20, 20, 60, 25};
    constexpr RectI kBottomRight{160, 55, 60, 25};
    label.Create(window, {20, 20, 200, 60}, {.text = "状态："});
    EXPECT_EQ(label.Text(), "状态：");
    EXPECT_GT(Ink(kTopLeft), 30);
    // Equal counts for the corner and the whole label mean that no ink lies anywhere else in it.
    EXPECT_EQ(Ink(kTopLeft), Ink({20, 20, 200, 60}));

    label.Alignment(Gdiplus::StringAlignmentFar);
    label.VerticalAlign(VerticalAlignment::Bottom);
    EXPECT_GT(Ink(kBottomRight), 30);
    EXPECT_EQ(Ink(kBottomRight), Ink({20, 20, 200, 60}));
}

TEST_F(Label, MeasuresAgainForANewTextOrFont) {
    label.Create(window, {20, 20, 200, 60}, {.text = "关机", .multiLine = true});
    const Size oneLine = label.TextExtent();
    // The second line is shorter than the first, so the width must stay that of the first line
    // while the height doubles.
    label.Text("关机\r\n关");
    EXPECT_EQ(label.TextExtent().width, oneLine.width);
    EXPECT_NEAR(label.TextExtent().height, 2 * oneLine.height, 2);
    label.FontSize(24);
    EXPECT_NEAR(label.TextExtent().width, 2 * oneLine.width, 4);
}

// What the status line asks to see whether a text fits.
TEST_F(Label, MeasuresOneLineWholeHoweverNarrowItIs) {
    label.Create(window, {20, 20, 300, 26}, {.text = "0小时0分钟59秒后自动关机"});
    const Size whole = label.TextExtent();
    // Guards the rest of the test: a text that fitted into 40 pixels would measure the same even
    // if the label's width did matter.
    ASSERT_GT(whole.width, 60);
    label.Width(40);
    EXPECT_EQ(label.TextExtent().width, whole.width);
    EXPECT_EQ(label.TextExtent().height, whole.height);
}

TEST_F(Label, RepaintsTheSameTextOnlyWithATransition) {
    label.Create(window, {20, 20, 200, 60}, {.text = "a"});
    int paints = 0;
    int transitions = 0;
    // The routines are set after Create, so what the creation paints is not counted.
    label.SetEventHandler(WM_PAINT, [&](const ElementEvent&) { ++paints; });
    label.SetEventHandler(EXM_TRANSITIONEND, [&](const ElementEvent&) { ++transitions; });

    label.Text("a");
    EXPECT_EQ(paints, 0);
    // The same text that was ignored a moment ago must now run a whole transition, which the wait
    // for its end proves.
    label.Text("a", TransitionOptions{.interval = 1});
    ASSERT_TRUE(WaitUntil([&] { return transitions == 1; }));
    label.Text("");
    EXPECT_EQ(Ink({20, 20, 200, 60}), 0) << "at once";
}

TEST_F(Label, LeavesNoTransitionArmedThatCouldNotStart) {
    // One label serves the three passes, so it is destroyed before it is created again; the first
    // pass destroys a label that does not exist yet.
    for (const Unseen& unseen : {kHidden, kLocked, kNarrowed}) {
        label.Destroy();
        label.Create(window, {20, 20, 200, 60}, {.text = "■", .font = {.size = 30}});
        int starts = 0;
        label.SetEventHandler(EXM_TRANSITIONSTART, [&](const ElementEvent&) { ++starts; });

        unseen.begin(label);
        // The order matters. The transition is asked for while nothing can be shown, then the
        // label is shown again, and only then do two plain changes follow. A request still pending
        // would start with one of them and raise the count.
        label.Text("■■", TransitionOptions{.interval = 1});
        unseen.end(label);
        label.Text("■■■");
        label.TextColor(Ex_ColorToArgb(kBlue));
        EXPECT_EQ(starts, 0);
        EXPECT_GT(CountPixels(host, {20, 20, 200, 60}, kBlue), 0) << "at once";
    }
}

TEST_F(Label, ContrastsWithTheBackgroundAndCoversItsBorderWithItsGradient) {
    constexpr RectI kArea{20, 20, 200, 60};
    label.Create(window, kArea,
                 {.text = "■■", .textColor = Black(), .autoContrast = true, .font = {.size = 30}});
    EXPECT_GT(CountPixels(host, kArea, RGB(0, 0, 0)), 50);
    // Only the window's background changes here. The label still has black as its text colour, yet
    // it must come out white on the blue.
    host.Redraw({.bkColor = kBlue});
    EXPECT_GT(CountPixels(host, kArea, RGB(255, 255, 255)), 50);

    label.BorderStyle(Ex_ColorToArgb(kGreen));
    EXPECT_TRUE(Shows({20, 70}, kGreen));
    // The label covers x from 20 to 219. Its left column turns from the border's green to the
    // gradient's red, while at x = 217 the window's blue is still seen.
    label.GradientColor1(Ex_ColorToArgb(kRed));
    EXPECT_TRUE(Shows({20, 70}, kRed));
    EXPECT_TRUE(Shows({217, 70}, kBlue));
}

class Picture : public HostTest {
protected:
    Ex_Picture picture;
};

TEST_F(Picture, FitsItsImageByItsMode) {
    const Bytes image = SolidPng({12, 12}, Argb{0xFFFF0000});
    // The rectangle `covered` is where the red image must lie. The image is 12 pixels wide and the
    // picture 40, so centring it leaves (40 - 12) / 2 = 14 on each side and it starts at 20 + 14 =
    // 34. The nine-grid mode stretches it over the 40 by 40 pixels only when it has margins.
    struct Case {
        ImageFit mode;
        RECT margins;
        RectI covered;
    };
    for (const Case& c : {Case{ImageFit::Natural, {}, {20, 20, 12, 12}},
                          {ImageFit::Centred, {}, {34, 34, 12, 12}},
                          {ImageFit::NineGrid, {}, {20, 20, 12, 12}},
                          {ImageFit::NineGrid, {4, 4, 8, 8}, {20, 20, 40, 40}}}) {
        picture.Destroy();
        picture.Create(window, {20, 20, 40, 40}, image, {.drawMode = c.mode, .margins = c.margins});
        const int area = c.covered.width * c.covered.height;
        EXPECT_EQ(CountPixels(host, c.covered, kRed), area);
        // The first count shows that the area is red throughout; this one, taken ten pixels
        // further out on each side, shows that nothing was drawn beyond it.
        EXPECT_EQ(CountInk(host, {10, 10, 60, 60}, kPaper), area);
    }

    // Bytes that are no image must clear the old image rather than leave it, and the picture must
    // still paint its background afterwards.
    picture.Image(Bytes{1, 2, 3});
    EXPECT_EQ(CountInk(host, {10, 10, 60, 60}, kPaper), 0);
    picture.BackColor(Ex_ColorToArgb(kGreen));
    EXPECT_TRUE(Shows({30, 30}, kGreen));
}

TEST_F(Picture, PlaysItsFramesInTurnUntilItIsStopped) {
    const Bytes gif = AnimatedGif();
    EXPECT_EQ(Ex_ReadFrameDelays(DecodeImage(gif).get()), (std::vector{1, 2, 3}));

    // At one pixel by one, a single sample tells which frame is shown. The first sample is taken
    // before the loop runs, so it holds the first frame.
    picture.Create(window, {20, 20, 1, 1}, gif, {.playing = true});
    std::vector<COLORREF> shown{ColorAt(host, {20, 20})};
    // Event routines run after the element's own procedure, so the sample already shows the frame
    // that this tick brought.
    picture.SetEventHandler(WM_TIMER, [&](const ElementEvent&) {
        shown.push_back(ColorAt(host, {20, 20}));
    });
    RunLoopWhile([&] { return shown.size() < 4; });
    // One sample from the creation and three from ticks: the fourth colour is the first again, so
    // the animation wraps.
    EXPECT_EQ(shown, (std::vector{kRed, kGreen, kBlue, kRed}));

    picture.Playing(false);
    // One more tick still arrives after the stop. It must leave the red frame in place instead of
    // going on to green, and end the timer, so that KillTimer finds none under the picture's id.
    RunLoopWhile([&] { return shown.size() < 5; });
    EXPECT_EQ(shown.back(), kRed);
    EXPECT_FALSE(KillTimer(window, picture.Id()));
}

TEST_F(Picture, AnimatesAgainAfterANewImageWhateverTheTransition) {
    picture.Create(window, {20, 20, 1, 1}, {}, {.playing = true});
    for (const bool redraw : {true, false}) {
        // The picture starts with no image although it is set to play, so it is the new image that
        // has to get the animation going, with or without a redraw.
        picture.Image(AnimatedGif(), TransitionOptions{.interval = 1}, redraw);
        EXPECT_TRUE(Shows({20, 20}, kRed));
        EXPECT_TRUE(Shows({20, 20}, kBlue));
    }
}

TEST_F(Picture, ShowsWhatItWasGivenUnseenAndAnimatesOn) {
    for (const Unseen& unseen : {kHidden, kDisabled, kLocked}) {
        picture.Destroy();
        picture.Create(window, {20, 20, 10, 10}, {},
                       {.playing = true, .drawMode = ImageFit::Natural});
        unseen.begin(picture);
        // Both changes are made while the picture is unseen. Afterwards {25, 25} must show the new
        // background beside the image, and {20, 20} the image itself.
        picture.BackColor(Ex_ColorToArgb(kGreen));
        picture.Image(AnimatedGif(), TransitionOptions{.interval = 1});
        unseen.end(picture);
        EXPECT_TRUE(Shows({25, 25}, kGreen));
        // Blue is the last frame and red the first, so seeing them in this order shows that the
        // animation runs on past its end.
        EXPECT_TRUE(Shows({20, 20}, kBlue));
        EXPECT_TRUE(Shows({20, 20}, kRed));
    }
}

TEST_F(Picture, AnimatesOnWithoutPixelsAndShowsItsChangeAtOnceWhenItHasThem) {
    picture.Create(window, {20, 20, 10, 10}, {}, {.playing = true, .drawMode = ImageFit::Natural});
    int starts = 0;
    picture.SetEventHandler(EXM_TRANSITIONSTART, [&](const ElementEvent&) { ++starts; });

    kNarrowed.begin(picture);
    picture.Image(AnimatedGif(), TransitionOptions{.interval = 1});
    // With no width there is nothing to fade, so the request must be dropped at once and not kept
    // until the width returns.
    EXPECT_FALSE(picture.InTransition());
    kNarrowed.end(picture);
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(Shows({20, 20}, kBlue));
    EXPECT_TRUE(Shows({20, 20}, kRed));
}

// The dashed cue of the Tab key, on a green element.
class FocusCue : public HostTest {
protected:
    FocusCue() {
        const Argb green = Ex_ColorToArgb(kGreen);
        picture.Create(window, {20, 20, 40, 20}, {}, {.backColor = green});
        // With no text and the same green at both ends of its gradient, the label is a plain green
        // area, so a pixel of another colour in its top row can only be the cue.
        label.Create(window, {20, 60, 40, 20},
                     {.text = "", .gradientColor1 = green, .gradientColor2 = green});
        label.Focusable(true);
        other.Create(window, {200, 200, 10, 10});
    }

    void TabTo(const Ex_Element& element) {
        // Three elements here can have the focus, so three presses go once round. The limit makes
        // a Tab key that never arrives fail below instead of looping for ever.
        for (int presses = 0; presses < 3 && host.Focus() != &element; ++presses) {
            PressKey(window, VK_TAB);
        }
        // A failed ASSERT leaves only this method; the calling test goes on.
        ASSERT_EQ(host.Focus(), &element);
    }

    // Once the posted messages are handled.
    bool ShowsCue(const Ex_Element& element) {
        PumpPendingMessages();
        const RectI top{element.Left(), element.Top(), element.Width() - 1, 1};
        return CountInk(host, top, kGreen) > 0;
    }

    Ex_Picture picture;
    Ex_Label label;
    Probe other;
};

TEST_F(FocusCue, GoesWhereTheFocusGoes) {
    for (Ex_Element* element : std::array<Ex_Element*, 2>{&picture, &label}) {
        EXPECT_FALSE(ShowsCue(*element));
        TabTo(*element);
        EXPECT_TRUE(ShowsCue(*element));
        TabTo(other);
        EXPECT_FALSE(ShowsCue(*element));

        // Disabling takes the cue away together with the focus, and enabling the element again
        // must not bring it back.
        TabTo(*element);
        element->Disabled(true);
        EXPECT_EQ(host.Ex_FocusCueElement(), nullptr);
        element->Disabled(false);
        EXPECT_FALSE(ShowsCue(*element));
    }
}

class Caption : public HostTest {
protected:
    Caption() { Open({.bkColor = kPaper, .dragByBackground = false}); }

    // Counted from the right.
    Point Button(int number) const { return {host.Extent().width - 3 - 28 * number, 16}; }
};

TEST_F(Caption, ButtonsActOnTheWindow) {
    // Button(2) lies 3 + 56 = 59 pixels from the right edge. It is worked out anew at each call,
    // so the second click finds the button in the maximised window too.
    Click(window, Button(2));
    ASSERT_TRUE(WaitUntil([&] { return IsZoomed(window); }));
    Click(window, Button(2));
    ASSERT_TRUE(WaitUntil([&] { return !IsZoomed(window); }));

    Click(window, Button(3));
    ASSERT_TRUE(WaitUntil([&] { return IsIconic(window); }));
    // A click in a minimized window is only reported, so the window has to be restored before its
    // close button can act.
    ShowWindow(window, SW_RESTORE);

    Click(window, Button(1));
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(window); }));
}

TEST_F(Caption, TheMaximizeButtonShowsWhatItWillDo) {
    // The button's pixels, from its own top left corner.
    const auto face = [&] {
        // The button is looked up on each call because it moves when the window changes its width.
        // Waiting for its fade to end keeps half-mixed colours out of the comparison.
        const Ex_Element* button = Ex_HitTest(host.LastElement(), Button(2));
        EXPECT_TRUE(WaitUntil([&] { return button->Transition() == 0; }));
        const RectI rect = Trunc(button->Rect());
        std::vector<COLORREF> pixels;
        for (int y = rect.y; y < rect.Bottom(); ++y) {
            for (int x = rect.x; x < rect.Right(); ++x) pixels.push_back(ColorAt(host, {x, y}));
        }
        return pixels;
    };
    const std::vector<COLORREF> maximize = face();

    Click(window, Button(2));
    ASSERT_TRUE(WaitUntil([&] { return IsZoomed(window); }));
    EXPECT_NE(face(), maximize);
    Click(window, Button(2));
    ASSERT_TRUE(WaitUntil([&] { return !IsZoomed(window); }));
    EXPECT_EQ(face(), maximize);
}

TEST_F(Caption, FurtherKindsAndAMinimizedWindowOnlyReportTheClick) {
    Open({.bkColor = kPaper,
          .captionFlags = EXCF_FROMSTYLE | EXCF_EXTRA1 | EXCF_EXTRA2 | EXCF_EXTRA3 | EXCF_EXTRA4,
          .dragByBackground = false});
    int commands = 0;
    // The hook counts and passes the messages on. ShowWindow minimizes without a WM_SYSCOMMAND, so
    // the count stays 0 unless a click sends one.
    host.SetMessageHook([&](HWND, const Message& message) {
        if (message.id == WM_SYSCOMMAND || message.id == WM_CLOSE) ++commands;
        return kUnhandled;
    });
    std::vector<unsigned> clicked;
    host.SetClickHandler([&](const HostEvent& event) {
        // The cast holds because this test clicks on nothing but caption buttons.
        clicked.push_back(static_cast<const Ex_CaptionButton*>(event.element)->CaptionKind());
    });

    // Buttons 4 to 7 are the four further kinds, counted leftwards. Button 3 minimizes, and its
    // click in the minimized window comes last in the list.
    for (int number = 4; number <= 7; ++number) Click(window, Button(number));
    ShowWindow(window, SW_MINIMIZE);
    Click(window, Button(3));
    PumpPendingMessages();
    EXPECT_EQ(commands, 0);
    EXPECT_EQ(clicked,
              (std::vector{EXCF_EXTRA1, EXCF_EXTRA2, EXCF_EXTRA3, EXCF_EXTRA4, EXCF_MINIMIZE}));
}

TEST_F(Caption, AButtonIsStillThereAfterItsFade) {
    constexpr Point kFace{360, 12};
    const Ex_Element* close = Ex_HitTest(host.LastElement(), kFace);
    ASSERT_EQ(close->Rect(), (RectF{355, 7, 39, 19}));
    MoveMouse(window, kFace);
    ASSERT_TRUE(WaitUntil([&] { return close->Transition() == 0; }));

    // The fade is over, so this repaint has to come from the button's normal painting in its hot
    // state, where red clearly outweighs green.
    host.QueueRepaint(close->Rect(), RepaintMode::Now);
    const COLORREF hot = ColorAt(host, kFace);
    EXPECT_GT(GetRValue(hot), GetGValue(hot) + 60);
}

TEST_F(Caption, TheTitleFollowsTheWindowText) {
    constexpr RectI kTitle{28, 10, 250, 20};
    EXPECT_GT(CountInk(host, kTitle, kPaper), 50);
    // No redraw is asked for: the change of the window's text must itself clear the title.
    SetWindowTextW(window, L"");
    EXPECT_EQ(CountInk(host, kTitle, kPaper), 0);
}

}  // namespace
