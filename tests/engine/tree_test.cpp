/*
 * Checks how elements are held in a window: their order, clipping, moving, destruction, focus and
 * repainting, and the transitions between two looks. Probes are placed at overlapping or nested
 * positions, changed, and then judged by sampled pixels and by the messages that they recorded.
 * Several tests change or destroy the tree from within a probe's answer, while the engine is still
 * busy with it. The transition tests share a helper that samples a change frame by frame as the
 * message loop runs.
 */
#include <memory>
#include <string>
#include <utility>

#include "base/message_loop.h"
#include "engine/tree/compositor.h"
#include "tests/engine/probe.h"
#include "tests/support/host_fixture.h"

namespace {

// Which elements a window holds, and in which order, is the tree's business alone: a caller that
// could make a window forget a live element, or hold one of another window, would break it. So
// nothing else can make these calls, with a key that it makes or without one.
template <class Host, class... Key>
concept AdoptsForAnyone = requires(Host& host, Ex_Element& element) {
    // With an empty pack this is the call without a key; with TreeKey it also tries to make one
    // here.
    host.AdoptElement(element, Key{}...);
};
// The host's type is a parameter so that a forbidden call makes the concept false; written with
// the class itself it would be a compile error.
template <class Host, class... Key>
concept ForgetsForAnyone = requires(Host& host, Ex_Element& element) {
    host.ForgetElement(element, Key{}...);
};
template <class Host, class... Key>
concept ListsForAnyone = requires(Host& host) {
    host.TopLevelList(Key{}...);
};
template <class... Key>
constexpr bool kOpenToAnyone =
    AdoptsForAnyone<Ex_Window, Key...> || ForgetsForAnyone<Ex_Window, Key...> ||
    ListsForAnyone<Ex_Window, Key...>;
// Checked at compile time: opening any of the three calls to outside code stops the build.
static_assert(!kOpenToAnyone<> && !kOpenToAnyone<TreeKey>);

class Tree : public HostTest {
protected:
    Probe a;
    Probe b;
    Probe c;
};

TEST_F(Tree, LaterSiblingsLieOnTopUntilTheOrderChanges) {
    a.Create(window, {20, 20, 50, 50}, kRed);
    b.Create(window, {40, 40, 50, 50}, kBlue);
    // The point lies in both squares, which overlap from 40 to 69. The hit test and the painting
    // must agree on which one is on top.
    const auto onTop = [&](const Probe& element, COLORREF color) {
        return Ex_HitTest(host.LastElement(), {50, 50}) == &element && Shows({50, 50}, color);
    };
    EXPECT_TRUE(onTop(b, kBlue));
    a.SetZOrder();
    EXPECT_TRUE(onTop(a, kRed));
    a.SetZOrder(ZOrder::Bottom);
    EXPECT_TRUE(onTop(b, kBlue));

    b.Destroy();
    a.SetZOrder();
    EXPECT_TRUE(onTop(a, kRed));
    EXPECT_EQ(host.FirstElement(), &a);
    // Only the destroyed element covered this point, so the background has to be painted there
    // again.
    EXPECT_TRUE(Shows({80, 80}, kPaper));
}

TEST_F(Tree, ChildrenAreCutByMoveWithAndHideWithTheirParent) {
    a.Create(window, {20, 20, 50, 50}, kRed);
    b.Create(a, {60, 30, 40, 10}, kBlue);
    c.Create(b, {62, 32, 4, 4}, kGreen);
    // The parent ends at x = 69, so its child, which would reach to 99, is seen at 68 and cut off
    // at 72.
    EXPECT_TRUE(Shows({68, 35}, kBlue));
    EXPECT_TRUE(Shows({72, 35}, kPaper));

    a.Move({.x = 120, .y = 25});
    // Positions count from the window, so the parent's move by 100 and 5 takes the grandchild from
    // {62, 32} to {162, 37}.
    EXPECT_EQ(c.Rect(), (RectF{162, 37, 4, 4}));
    EXPECT_TRUE(Shows({163, 38}, kGreen));
    EXPECT_TRUE(Shows({30, 30}, kPaper));
    EXPECT_EQ(a.Count(EXM_RESIZED), 0);

    a.Visible(false);
    EXPECT_TRUE(Shows({163, 38}, kPaper));
}

TEST_F(Tree, ElementsAfterAParentAreStillCutAtTheRoundedCorners) {
    Open({.bkColor = kPaper, .captionFlags = 0});
    // These two lie far from the corner. They only make sure that a parent and its child are
    // painted, each with its own clipping, before the element in the corner.
    a.Create(window, {100, 100, 40, 40});
    b.Create(a, {110, 110, 10, 10});
    c.Create(window, {0, 0, 40, 40}, kBlue);
    host.Redraw();
    EXPECT_FALSE(IsNear(ColorAt(host, {7, 7}), kBlue));
    EXPECT_TRUE(IsNear(ColorAt(host, {10, 10}), kBlue));
}

TEST_F(Tree, ResizingRepaintsOnANewBitmap) {
    a.Create(window, {20, 20, 10, 10});
    a.Width(10);
    EXPECT_EQ(a.Count(EXM_MOVED), 0);
    a.Move({.width = 100, .height = 30});
    EXPECT_EQ(a.Last(EXM_RESIZED).wParam, 100u);
    EXPECT_EQ(a.Last(EXM_RESIZED).lParam, 30);
    // The last pixel of the new size: 20 + 99 and 20 + 29. The old bitmap of 10 by 10 could not
    // have held it.
    EXPECT_TRUE(Shows({119, 49}, kRed));

    // A width of zero or less is accepted and paints nothing, also when the whole window is
    // redrawn.
    for (const int width : {0, -15}) {
        a.Width(width);
        host.Redraw();
        EXPECT_EQ(CountPixels(host, {8, 8, 120, 50}, kRed), 0);
    }
}

// The element moves on while it is told of a move: both moves leave a place behind.
TEST_F(Tree, EveryPlaceThatAnElementLeavesIsRepainted) {
    for (const UINT during : {EXM_RESIZED, UINT{WM_PAINT}, EXM_MOVED}) {
        a.Destroy();
        a.Create(window, {20, 20, 20, 20});
        // Lets the creation's own messages pass before the answer below starts to react to them.
        PumpPendingMessages();
        bool movesOn = true;
        a.answer = [&](const Message& message) {
            // The second move can send the same message again, so the flag falls at the first one;
            // otherwise the moves would nest without end.
            if (message.id == during && std::exchange(movesOn, false)) {
                a.Move({.x = 200, .y = 200});
            }
            return kUnhandled;
        };
        a.Move({.x = 100, .width = 30});
        // The places left are {20, 20} and {100, 20}, so both must show the background, and only
        // {200, 200} the element.
        EXPECT_TRUE(Shows({30, 30}, kPaper)) << during;
        EXPECT_TRUE(Shows({110, 30}, kPaper)) << during;
        EXPECT_TRUE(Shows({210, 210}, kRed)) << during;
    }
}

TEST_F(Tree, RefusesParentsThatWouldBreakIt) {
    // The desktop has no host and the other probe does not exist yet; with neither as its parent
    // is the element created, and the two calls that follow must do nothing.
    EXPECT_EQ(a.Create(GetDesktopWindow(), {}), nullptr);
    EXPECT_EQ(a.Create(b, {}), nullptr);
    a.Move({.x = 5});
    EXPECT_EQ(a.SendMsg(WM_PAINT), 0);

    a.Create(window, {});
    b.Create(a, {});
    // Creating a live element again returns it unchanged and sends no second WM_CREATE.
    EXPECT_EQ(a.Create(window, {}), &a);
    EXPECT_EQ(a.Count(WM_CREATE), 1);
    // The intended parent is this element's own child, which would close a circle, so the call
    // changes nothing. It works once the child has been moved to the top level.
    a.SetParent(&b);
    EXPECT_EQ(a.Parent(), nullptr);
    b.SetParent(nullptr);
    a.SetParent(&b);
    EXPECT_EQ(host.FirstElement(), &b);
    EXPECT_EQ(b.FirstChild(), &a);
}

TEST_F(Tree, NothingReachesADestroyedElement) {
    a.Create(window, {20, 20, 50, 50});
    b.Create(a, {20, 20, 50, 50});
    c.Create(a, {});
    // Taken out of its parent's list, the element must still be destroyed together with the
    // parent.
    c.Unlink();
    // From here to the posted message, traces of the upper element are left in the hover, the
    // press, the mnemonics, the timers and the message queue.
    MoveMouse(window, {30, 30});
    SendMouse(window, WM_LBUTTONDOWN, {30, 30});
    Ex_RegisterMnemonic(b, "&b");
    b.StartTimer(1);
    b.PostMsg(WM_APP);
    a.answer = [&](const Message&) {
        EXPECT_FALSE(b.Handle() || c.Handle()) << "children go first";
        return kUnhandled;
    };

    a.Destroy();
    EXPECT_FALSE(host.Focus() || host.Hover());

    // Not even in its next life.
    b.Create(window, {20, 20, 50, 50});
    b.got.clear();
    Probe clock;
    clock.Create(window, {});
    // This timer is slower than the one that was started with 1, so by its first tick a leftover
    // timer or posted message would have arrived.
    clock.StartTimer(20);
    ASSERT_TRUE(WaitUntil([&] { return clock.Count(WM_TIMER) > 0; }));
    PressAlt(window, L'b');
    SendMouse(window, WM_LBUTTONUP, {200, 200});
    EXPECT_TRUE(b.got.empty());
}

TEST_F(Tree, NoChildOutlivesAParentThatIsBeingDestroyed) {
    a.Create(window, {});
    b.Create(a, {});
    b.answer = [&](const Message&) {
        // The parent is destroyed again from within its own destruction, and its child must be
        // gone when the inner call returns.
        a.Destroy();
        EXPECT_FALSE(b.Handle());
        return kUnhandled;
    };
    a.Destroy();

    a.Create(window, {});
    // A child made while the parent is going down must not be left alive, whether or not the
    // creation succeeds.
    a.answer = [&](const Message&) { return ElementParam(c.Create(a, {})); };
    a.Destroy();
    EXPECT_FALSE(c.Handle());
}

TEST_F(Tree, DisablingTakesTheFocusAndHalvesTheOpacity) {
    Open({.bkColor = RGB(0, 0, 0), .captionFlags = 0});
    a.Create(window, {20, 20, 20, 20});
    b.Create(window, {50, 20, 20, 20});
    // Answering 0 here says that the element shows its disabled state itself, so its colour is not
    // dimmed.
    b.answer = [](const Message& message) { return message.id == EXM_OWNDISABLEDLOOK ? 0 : -1; };
    host.SetFocusElement(a);

    a.Disabled(true);
    b.Disabled(true);
    EXPECT_FALSE(a.HasFocus());
    // Half of 255 on black gives 127. With an alpha of 100, half is 50, as checked further down.
    EXPECT_TRUE(Shows({30, 30}, RGB(127, 0, 0)));
    EXPECT_TRUE(Shows({60, 30}, kRed));
    EXPECT_EQ(a.Count(EXM_KILLFOCUS), 1);
    EXPECT_EQ(b.Count(EXM_KILLFOCUS), 0);

    a.Alpha(100);
    EXPECT_TRUE(Shows({30, 30}, RGB(50, 0, 0)));
}

TEST_F(Tree, EventRoutinesRunAfterTheProcedureAndTheFirstMatchWins) {
    a.Create(window, {});
    b.Create(a, {});
    b.answer = [](const Message&) { return 7; };
    std::string log;
    const auto note = [&](char mark) {
        return [&log, this, mark](const ElementEvent& event) {
            log += mark;
            EXPECT_EQ(event.parent, event.element == &b ? &a : nullptr);
        };
    };
    a.SetEventHandler(WM_LBUTTONDOWN, note('x'));
    a.SetEventHandler(WM_LBUTTONDBLCLK, note('y'));
    // Takes the place of the first routine for this message and keeps its position ahead of the
    // one for double clicks.
    a.SetEventHandler(WM_LBUTTONDOWN, note('p'));
    b.SetEventHandler(WM_LBUTTONDBLCLK, note('D'));
    b.SetEventHandler(WM_LBUTTONDOWN, note('P'));

    // A press marked as a double click fits both kinds of routine, and the one set first wins: "p"
    // here, "D" on the child. The bare WM_LBUTTONDBLCLK calls none, and the plain press gives "P".
    // The posted message adds its "D" only when the queue is pumped.
    a.SendMsg(WM_LBUTTONDOWN, EX_DBLCLK_VALUE);
    b.SendMsg(WM_LBUTTONDOWN, EX_DBLCLK_VALUE);
    b.SendMsg(WM_LBUTTONDBLCLK);
    b.PostMsg(WM_LBUTTONDOWN, EX_DBLCLK_VALUE);
    // The result is the procedure's, not one from the routine that ran after it.
    EXPECT_EQ(b.SendMsg(WM_LBUTTONDOWN), 7);
    EXPECT_EQ(log, "pDP");
    PumpPendingMessages();
    EXPECT_EQ(log, "pDPD");
}

TEST_F(Tree, ARepaintTouchesOnlyItsArea) {
    a.Create(window, {20, 20, 20, 20});
    PumpPendingMessages();
    // Marks the two pixels just outside the element, which covers x from 20 to 39. A repaint that
    // touched more than its area would wipe them out.
    for (const int x : {19, 40}) SetPixel(host.Ex_WindowBackBuffer(), x, 30, kGreen);

    a.Color(kBlue);
    EXPECT_EQ(CountPixels(host, {20, 20, 20, 20}, kBlue), 400);
    EXPECT_EQ(CountPixels(host, {19, 30, 22, 1}, kGreen), 2);
    EXPECT_TRUE(IsNear(GetPixel(host.Ex_WindowScreenDC(), 30, 30), kBlue));

    a.LockRedraw();
    a.Color(kRed);
    PumpPendingMessages();
    EXPECT_TRUE(IsNear(ColorAt(host, {30, 30}), kBlue));
}

TEST_F(Tree, AreasAddedDuringADrainWaitTheirTurn) {
    std::string order;
    char mark = 'a';
    int x = 20;
    for (Probe* probe : {&a, &b, &c}) {
        probe->Create(window, {x += 30, 20, 20, 20});
        // A disabled element is asked about its look whenever it is painted, which serves here as
        // the sign of its turn.
        probe->Disabled(true);
    }
    PumpPendingMessages();
    for (Probe* probe : {&a, &b, &c}) {
        probe->SetEventHandler(EXM_OWNDISABLEDLOOK, [&, own = mark++](const ElementEvent&) {
            if (own == 'a') {
                host.QueueRepaint(b.Rect(), RepaintMode::Append);
                host.QueueRepaint(c.Rect(), RepaintMode::Front);
            }
            // Written after both areas are queued: an area painted within those calls would put
            // its letter before the "a". Then the one added at the front goes before the one
            // appended.
            order += own;
        });
    }
    host.QueueRepaint(a.Rect(), RepaintMode::Append);
    EXPECT_EQ(order, "acb");
}

class Transitions : public Tree {
protected:
    // The colours at the points in every frame of a change from red to blue but the last.
    std::vector<std::vector<COLORREF>> Film(TransitionKind style, std::vector<Point> points) {
        a.Destroy();
        a.Create(window, {20, 20, 40, 40}, kRed);
        PumpPendingMessages();
        // Forgets the creation, so that the counts below belong to this change alone.
        a.got.clear();
        // Four frames; the last one ends the transition, so three are filmed.
        a.Transition({style, 4, 1});
        a.Color(kBlue);

        std::vector<std::vector<COLORREF>> film;
        RunLoopWhile([&] {
            // The loop may run several times within one frame; a row is added only when the frame
            // number has gone past the rows there are.
            if (a.TransitionFrame() > std::ssize(film)) {
                film.emplace_back();
                for (const Point point : points) film.back().push_back(ColorAt(host, point));
            }
            return a.Count(EXM_TRANSITIONEND) == 0;
        });
        EXPECT_EQ(a.Count(EXM_TRANSITIONSTART), 1);
        EXPECT_EQ(CountPixels(host, {10, 10, 60, 60}, kBlue), 1600);
        return film;
    }
};

TEST_F(Transitions, AFadeMixesTheTwoLooks) {
    const auto film = Film(TransitionKind::Fade, {{30, 30}});
    ASSERT_EQ(film.size(), 3u);
    // One quarter of the way: 255 * 3 / 4 is about 191 of red and 255 / 4 about 63 of blue.
    EXPECT_TRUE(IsNear(film[0][0], RGB(192, 0, 63)));
    EXPECT_TRUE(IsNear(film[1][0], RGB(128, 0, 127)));
    EXPECT_TRUE(IsNear(film[2][0], RGB(64, 0, 191)));
}

TEST_F(Transitions, ASlideBringsTheNewLookInFromItsSide) {
    struct Case {
        TransitionKind style;
        Point lastNew;
        Point firstOld;
    };
    // The first of four frames brings in a quarter of the 40 pixels, so ten. Sliding down, rows 20
    // to 29 are new and row 30 is still old.
    for (const Case& slide : {Case{TransitionKind::SlideDown, {40, 29}, {40, 30}},
                              {TransitionKind::SlideUp, {40, 50}, {40, 49}},
                              {TransitionKind::SlideRight, {29, 40}, {30, 40}},
                              {TransitionKind::SlideLeft, {50, 40}, {49, 40}}}) {
        const auto film = Film(slide.style, {slide.lastNew, slide.firstOld});
        ASSERT_EQ(film.size(), 3u);
        EXPECT_TRUE(IsNear(film[0][0], kBlue)) << static_cast<int>(slide.style);
        EXPECT_TRUE(IsNear(film[0][1], kRed)) << static_cast<int>(slide.style);
    }
}

// Painted while hidden and the window busy, no transition can start or be cut short.
TEST_F(Transitions, NoneIsLeftHangingByAPaintThatWasNotShown) {
    a.Create(window, {20, 20, 40, 40}, kRed);
    a.Visible(false);
    a.Transition({TransitionKind::Fade, 4, 1});
    host.WhileBusy([&] { a.Color(kBlue); });
    a.Visible(true);
    // The blue must be there although the transition that was asked for could never run.
    EXPECT_TRUE(Shows({30, 30}, kBlue));
}

// The probe leaves its frame count as it is at the end.
TEST_F(Transitions, EndCompletelyWhateverTheClassDoes) {
    Film(TransitionKind::Fade, {});
    // A repaint after the end must show the finished look, although the frame count still stands
    // at its last value.
    host.QueueRepaint(a.Rect(), RepaintMode::Now);
    EXPECT_EQ(CountPixels(host, {20, 20, 40, 40}, kBlue), 1600);

    a.Color(kGreen);
    EXPECT_EQ(CountPixels(host, {20, 20, 40, 40}, kGreen), 1600) << "at once";
    // The second change asked for no transition, so the count is still that of the first.
    EXPECT_EQ(a.Count(EXM_TRANSITIONSTART), 1);
}

TEST_F(Transitions, AnElementThatDrawsItsOwnFramesGetsNoDefaultOnes) {
    a.answer = [](const Message& message) -> LRESULT {
        if (message.id != EXM_DRAWTRANSITION) return kUnhandled;
        reinterpret_cast<const Ex_ComposeRecord*>(message.lParam)
            ->targetGraphics.Clear(Ex_ColorToArgb(kGreen));
        // An answer other than kUnhandled tells the engine that the frame is drawn. Only the
        // frames between are green: the film still ends on the element's own blue.
        return 1;
    };
    const auto film = Film(TransitionKind::Fade, {{30, 30}});
    ASSERT_EQ(film.size(), 3u);
    EXPECT_TRUE(IsNear(film[1][0], kGreen));
}

}  // namespace
