/*
 * Sends mouse, keyboard and activation messages to a host window and checks which element hears of
 * them and in what order. The host's routines append words to one shared log, and TakeLog hands it
 * over and empties it, so an expected string covers only what happened since the last call. The
 * two probes keep the raw messages beside it, for checks on parameters and counts. A test that
 * wants a clean comparison has to move the mouse and take the log before the step that it
 * examines.
 */
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/message_loop.h"
#include "engine/window/native_window.h"
#include "engine/window/popup.h"
#include "tests/engine/probe.h"
#include "tests/support/host_fixture.h"

namespace {

class Input : public HostTest {
protected:
    Input() { Populate(); }

    void Populate() {
        // The centres are {45, 60} and {125, 60}; the tests use {200, 200} as a point on neither
        // element.
        a.Create(window, {20, 50, 50, 20});
        b.Create(window, {100, 50, 50, 20});
        host.SetLeftDownHandler(Note("down"));
        host.SetLeftUpHandler(Note("up"));
        host.SetClickHandler(Note("click"));
        host.SetDoubleClickHandler(Note("double"));
        host.SetRightDownHandler(Note("rdown"));
        host.SetRightUpHandler(Note("rup"));
        host.SetMouseEnterHandler(Note("enter"));
        host.SetMouseLeaveHandler(Note("leave"));
        host.SetFocusGainedHandler(Note("gain"));
        host.SetFocusLostHandler(Note("lose"));
        // The system's loops for dragging and sizing would wait for a real button to be released.
        host.SetMessageHook([this](HWND, const Message& message) -> LRESULT {
            if (message.id == WM_NCLBUTTONDOWN) {
                log += "drag ";
            } else if (message.id == WM_SYSCOMMAND && (message.wParam & 0xFFF0) == SC_SIZE) {
                // The low four bits of the command name the edge or corner, from 1 for the left
                // edge to 8 for the bottom right corner, so SC_SIZE + 4 is logged as "size4 ".
                log += "size" + std::to_string(message.wParam & 0xF) + ' ';
            } else {
                return kUnhandled;
            }
            // Answering the two messages here keeps them from the system; everything else stays
            // unhandled and takes its usual way.
            return 0;
        });
    }

    // An event on neither probe, or on no element, gets the bare word and a space. The routine
    // keeps only the pointer, so the text must outlive it, as a literal does.
    HostRoutine Note(const char* what) {
        return [this, what](const HostEvent& event) {
            log += what + std::string(event.element == &a   ? ":a "
                                      : event.element == &b ? ":b "
                                                            : " ");
        };
    }

    std::string TakeLog() { return std::exchange(log, {}); }

    Probe a;
    Probe b;
    std::string log;
};

TEST_F(Input, MouseEventsComeInOrder) {
    Click(a);
    // The press is reported before the focus moves, and "lose" without a name means that no
    // element had the focus. The click comes after the release.
    EXPECT_EQ(TakeLog(), "enter:a down:a lose gain:a up:a click:a ");

    DoubleClick(window, CentreOf(b));
    EXPECT_EQ(TakeLog(),
              "leave:a enter:b down:b lose:a gain:b up:b click:b down:b double:b up:b click:b ");
    EXPECT_EQ(a.Last(EXM_KILLFOCUS).lParam, ElementParam(&b));
    // The second press reaches the element as WM_LBUTTONDOWN with a mark for the double click, not
    // as WM_LBUTTONDBLCLK. The host reports it as "down" and then "double".
    EXPECT_TRUE(b.Last(WM_LBUTTONDOWN).IsDoubleClick());
    EXPECT_EQ(b.Count(WM_LBUTTONDBLCLK), 0);

    // The log holds neither "lose" nor "gain": a right click on the background leaves the focus
    // where it was.
    RightClick(window, {200, 200});
    EXPECT_EQ(TakeLog(), "leave:b enter rdown rup ");

    MoveMouse(window, CentreOf(a));
    SendMessageW(window, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(TakeLog(), "enter:a leave:a ");
}

TEST_F(Input, APressThatEndsElsewhereIsNoClick) {
    SendMouse(window, WM_LBUTTONDOWN, CentreOf(a));
    TakeLog();

    // During a press the element keeps the mouse: this message must neither release the capture
    // nor report that the mouse has left.
    SendMessageW(window, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(GetCapture(), window);
    // Positions left of and above the window are negative, and their signs must survive the way to
    // the pressed element.
    MoveMouse(window, {-5, -7});
    EXPECT_EQ(a.Last(WM_MOUSEMOVE).wParam, a.Id());
    EXPECT_EQ(a.Last(WM_MOUSEMOVE).Position(), (Point{-5, -7}));
    SendMouse(window, WM_LBUTTONUP, CentreOf(b));
    // The release goes to the element that was pressed, and only then does the hover move to the
    // one under the mouse. There is no click, as the two differ.
    EXPECT_EQ(TakeLog(), "up:a leave:a enter:b ");
    EXPECT_EQ(GetCapture(), nullptr);

    for (const bool minimized : {false, true}) {
        SendMouse(window, WM_LBUTTONDOWN, CentreOf(b));
        // The high word says whether the window is minimized. In either case losing the activation
        // ends the press, so the release that follows is no click.
        SendMessageW(window, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, minimized), 0);
        SendMouse(window, WM_LBUTTONUP, CentreOf(b));
    }
    EXPECT_EQ(a.Count(EXM_CLICK) + b.Count(EXM_CLICK), 0);
}

// As a drop-down list does: the press opens a window of its own, which takes the activation until
// it is closed.
TEST_F(Input, APressThatAnotherWindowEndsIsOverWhenItComesBack) {
    bool opens = true;
    a.answer = [&](const Message& message) {
        // The flag falls with the first press, so the popup opens just once.
        if (message.id != WM_LBUTTONDOWN || !std::exchange(opens, false)) return kUnhandled;
        // The popup is closed when this routine returns, so the activation goes back to the window
        // while the press is still being handled.
        const UniqueWindow popup = Ex_CreatePopupWindow(window, "", {.show = true});
        EXPECT_TRUE(WaitUntil([&] { return GetActiveWindow() == popup.get(); }));
        EXPECT_NE(GetCapture(), window);
        return kUnhandled;
    };
    // Another window takes the activation and gives it back. It closes only after that, so its
    // closing is not what activates the host's window.
    const auto activateAgain = [&] {
        const UniqueWindow other = Ex_CreatePopupWindow(nullptr, "", {.show = true});
        EXPECT_TRUE(WaitUntil([&] { return GetActiveWindow() == other.get(); }));
        SetActiveWindow(window);
        EXPECT_TRUE(WaitUntil([&] { return GetActiveWindow() == window; }));
    };

    SendMouse(window, WM_LBUTTONDOWN, CentreOf(a), MK_LBUTTON);
    ASSERT_TRUE(WaitUntil([&] { return GetActiveWindow() == window; }));
    EXPECT_EQ(a.Count(EXM_KILLFOCUS), 1);
    EXPECT_EQ(a.Count(EXM_SETFOCUS), 2) << "the press, and the return of the element that has it";
    SendMouse(window, WM_LBUTTONUP, CentreOf(a));
    // Neither "up" nor "click" follows: the popup ended the press, and the later release belongs
    // to nothing.
    EXPECT_EQ(TakeLog(), "down:a lose gain:a ");

    // No later activation speaks to it, whether the focus has moved on or come back.
    for (Probe* focus : {&b, &a}) {
        host.SetFocusElement(*focus);
        activateAgain();
    }
    // The element had two of these messages before the loop and gets the third when the focus is
    // set to it; the other gets its one in the same way. The two activations add none.
    EXPECT_EQ(a.Count(EXM_SETFOCUS), 3);
    EXPECT_EQ(b.Count(EXM_SETFOCUS), 1);
    EXPECT_EQ(a.Count(EXM_CLICK), 0);
}

TEST_F(Input, WhatTakesNoPressDragsTheWindow) {
    host.DragByBackground(true);
    a.Focusable(false);
    b.Disabled(true);
    for (const Point point : {CentreOf(a), CentreOf(b), Point{200, 200}}) {
        // Moving first and emptying the log keeps "enter" and "leave" out of the comparison.
        MoveMouse(window, point);
        TakeLog();
        Click(window, point);
        EXPECT_EQ(TakeLog(), "drag ");
    }

    // Answering 0 to EXM_CANPRESS makes the element take the press although it cannot have the
    // focus, so it is clicked without a "gain" and the window is not dragged.
    a.answer = [](const Message& message) { return message.id == EXM_CANPRESS ? 0 : -1; };
    Click(a);
    EXPECT_EQ(TakeLog(), "enter:a down:a up:a click:a ");
    EXPECT_EQ(host.Focus(), nullptr);
}

TEST_F(Input, TheBorderOfAResizableWindowSizesIt) {
    Click(window, {2, 2});
    EXPECT_EQ(TakeLog(), "");

    Open({.captionFlags = 0, .resizable = true, .dragByBackground = false});
    // Ten points give eight entries: {8, 8} and {390, 290} are already inside. The corners reach
    // further along an edge than the edge is thick: {9, 7} is the top left corner, although an x
    // of 9 is past the left edge.
    for (const Point point : {Point{7, 150},
                              {391, 150},
                              {200, 7},
                              {9, 7},
                              {391, 7},
                              {200, 291},
                              {9, 291},
                              {391, 291},
                              {8, 8},
                              {390, 290}}) {
        Click(window, point);
    }
    EXPECT_EQ(TakeLog(), "size1 size2 size3 size4 size5 size6 size7 size8 ");
}

TEST_F(Input, ADoubleClickOnTheCaptionTogglesMaximised) {
    Open({});
    DoubleClick(window, {100, 15});
    EXPECT_TRUE(IsZoomed(window));
    EXPECT_EQ(host.Extent(), WindowBounds(window).Extent());
    // A maximised window reaches beyond the work area by its frame, and the host must cover that
    // part as well.
    EXPECT_GT(host.Extent().width, Ex_GetWorkArea().width);
    DoubleClick(window, {100, 15});
    EXPECT_EQ(WindowBounds(window), kBounds);

    // This point lies below the caption, so the double click changes nothing.
    DoubleClick(window, {100, 40});
    EXPECT_FALSE(IsZoomed(window));
}

TEST_F(Input, TabGoesRoundWhatCanHaveTheFocus) {
    std::array<Probe, 4> others;
    // None of the four may be reached: one is hidden, one cannot have the focus, one is the child
    // of another element and one is disabled.
    others[0].Create(window, {}, kRed, {.visible = false});
    others[1].Create(window, {}, kRed, {.focusable = false});
    others[2].Create(b, {});
    others[3].Create(window, {});
    others[3].Disabled(true);

    for (const Probe* expected : {&b, &a, &b}) {
        PressKey(window, VK_TAB);
        EXPECT_EQ(host.Focus(), expected);
        EXPECT_EQ(host.Ex_FocusCueElement(), expected);
    }
    // A click gives the focus as well, but only the Tab key brings the cue.
    Click(a);
    EXPECT_EQ(host.Ex_FocusCueElement(), nullptr);

    a.Destroy();
    b.Destroy();
    // Now only the four unusable ones are left, so the search must end with no focus rather than
    // go round for ever.
    PressKey(window, VK_TAB);
    EXPECT_EQ(host.Focus(), nullptr);
}

TEST_F(Input, KeysGoToTheFocusAndClickItUnlessItTakesThem) {
    host.SetFocusElement(a);
    PressKey(window, VK_RETURN);
    PressKey(window, VK_SPACE);
    TypeText(window, L"x");
    EXPECT_EQ(TakeLog(), "click:a click:a ");
    EXPECT_EQ(a.Last(WM_CHAR).wParam, WPARAM{'x'});

    // An answer other than kUnhandled means that the element took the key: Return no longer clicks
    // it and Tab no longer moves the focus.
    a.answer = [](const Message&) { return 0; };
    PressKey(window, VK_RETURN);
    PressKey(window, VK_TAB);
    EXPECT_EQ(TakeLog(), "");
    EXPECT_EQ(host.Focus(), &a);
}

TEST_F(Input, AMnemonicClicksTheFirstUsableElement) {
    // Both answer to Y, whatever its case. The first press clicks the first element, and the press
    // after it is disabled goes to the second.
    Ex_RegisterMnemonic(a, "是(&Y)");
    Ex_RegisterMnemonic(b, "&yes");
    PressAlt(window, L'y');
    PressAlt(window, L'乙');  // U+4E59, whose low byte is "Y"
    a.Disabled(true);
    PressAlt(window, L'Y');
    // Registering again replaces the old key, and an "&" with nothing after it gives none, so the
    // last press finds nobody.
    Ex_RegisterMnemonic(b, "none&");
    PressAlt(window, L'Y');
    EXPECT_EQ(TakeLog(), "click:a click:b ");
}

TEST_F(Input, TheTooltipAndTheCursorFollowTheMouse) {
    a.Tooltip("提示");
    a.Cursor(IDC_HAND);
    MoveMouse(window, CentreOf(a));

    // The message copies the tool's text into this buffer, so lpszText must point to room for it
    // before the call.
    std::array<wchar_t, 80> text{};
    TOOLINFOW tool{.cbSize = TTTOOLINFOW_V2_SIZE, .lpszText = text.data()};
    ASSERT_TRUE(
        SendMessageW(host.TooltipHwnd(), TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool)));
    EXPECT_STREQ(text.data(), L"提示");
    EXPECT_EQ(RectF(Ex_RectToXywh(tool.rect)), a.Rect());
    // The system sends this message for real mouse input; here it has to be sent by hand before
    // the cursor can be read.
    SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), HTCLIENT);
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));

    MoveMouse(window, CentreOf(b));
    EXPECT_EQ(SendMessageW(host.TooltipHwnd(), TTM_GETTOOLCOUNT, 0, 0), 0);
    SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), HTCLIENT);
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
}

TEST_F(Input, ATooltipGoesWithItsElement) {
    // Gives the area of the first tool that the tooltip window holds, or nothing when it holds
    // none.
    const auto tool = [&]() -> std::optional<RectF> {
        std::array<wchar_t, 80> text{};
        TOOLINFOW found{.cbSize = TTTOOLINFOW_V2_SIZE, .lpszText = text.data()};
        if (!SendMessageW(host.TooltipHwnd(), TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&found)))
            return {};
        return RectF(Ex_RectToXywh(found.rect));
    };
    struct Case {
        const char* name;
        // The positions count from the window, so moving the outer probe from {200, 100} to {150,
        // 150} takes the inner one from {210, 110} to {160, 160}.
        std::function<void(Probe& outer, Probe& tipped)> change;
        std::optional<RectF> after;
    };
    for (const Case& c : {
             Case{"moved", [](Probe&, Probe&tipped) { tipped.Move({.x = 230}); },
                  RectF{230, 110, 40, 20}},
             {"moved with the element that it lies in",
              [](Probe&outer, Probe&) { outer.Move({.x = 150, .y = 150}); },
              RectF{160, 160, 40, 20}},
             {"hidden", [](Probe&, Probe&tipped) { tipped.Visible(false); }, {}},
             {"hidden with the element that it lies in",
              [](Probe&outer, Probe&) { outer.Visible(false); },
              {}},
             {"destroyed", [](Probe&, Probe&tipped) { tipped.Destroy(); }, {}},
             {"destroyed with the element that it lies in",
              [](Probe&outer, Probe&) { outer.Destroy(); },
              {}},
         }) {
        SCOPED_TRACE(c.name);
        Probe outer;
        Probe tipped;
        outer.Create(window, {200, 100, 100, 100});
        tipped.Create(outer, {210, 110, 40, 20});
        tipped.Tooltip("提示");
        MoveMouse(window, CentreOf(tipped));
        ASSERT_EQ(tool(), (RectF{210, 110, 40, 20}));

        c.change(outer, tipped);
        EXPECT_EQ(tool(), c.after);
        // Takes the mouse off the probe, so that the next pass enters its new one afresh.
        MoveMouse(window, {5, 5});
    }
}

TEST_F(Input, NumbersFromOutsideAreNotTakenForAddresses) {
    Probe stranger;
    // Drops what the creation sent, so that the list stays empty unless one of the numbers below
    // is accepted.
    a.got.clear();
    for (const UINT id : {UINT{WM_TIMER}, EXM_SETFOCUS, EXM_MNEMONIC, EXM_PRESENT, EXM_INVALIDATE,
                          EXM_MOVED, EXM_DELIVER}) {
        // Among the numbers are a near miss, one past a valid id, and the id of a probe that was
        // never created in this window.
        for (const UINT_PTR number : {UINT_PTR{0}, UINT_PTR{1}, UINT_PTR{0xDEAD0000}, a.Id() + 1,
                                      stranger.Id(), ~UINT_PTR{0}}) {
            SendMessageW(window, id, number, static_cast<LPARAM>(number));
            // Here the id is valid and only the second number is wrong, so it has to be checked on
            // its own.
            if (id == EXM_DELIVER) SendMessageW(window, id, a.Id(), static_cast<LPARAM>(number));
        }
    }
    EXPECT_TRUE(a.got.empty());
    EXPECT_TRUE(stranger.got.empty());
    EXPECT_EQ(host.Focus(), nullptr);
}

// An object whose memory is unreadable once it is deleted, so that touching it afterwards crashes.
template <class Base>
struct Fenced : Base {
    // The block gets pages of its own, so taking them away later affects no other object.
    static void* operator new(std::size_t size) {
        return VirtualAlloc(nullptr, size, MEM_COMMIT, PAGE_READWRITE);
    }
    // Decommitting keeps the addresses reserved. No later allocation can land there and hide a
    // stale access.
    static void operator delete(void* memory) { VirtualFree(memory, 0, MEM_DECOMMIT); }
};

TEST_F(Input, AnyRoutineMayDeleteItsElementItsWindowAndItsHost) {
    for (const UINT trigger : std::initializer_list<UINT>{
             EXM_MOUSEENTER,    WM_MOUSEMOVE,     EXM_CANPRESS,        EXM_SETFOCUS,
             WM_LBUTTONDOWN,    WM_LBUTTONUP,     EXM_CLICK,           WM_KEYDOWN,
             WM_SYSCHAR,        EXM_MOUSELEAVE,   EXM_RESIZED,         WM_PAINT,
             EXM_MOVED,         EXM_BKGNDCHANGED, EXM_TRANSITIONSTART, EXM_DRAWTRANSITION,
             EXM_TRANSITIONEND, EXM_QUERYFOCUS,   EXM_KILLFOCUS,       EXM_OWNDISABLEDLOOK,
             EXM_HIDDEN}) {
        SCOPED_TRACE(trigger);
        UniqueWindow own = Ex_CreatePopupWindow(nullptr, "", {.width = 100, .height = 100});
        // A copy of the handle, since the routine empties `own` while the steps below go on
        // sending messages to the window.
        const HWND target = own.get();
        auto ownHost = std::make_unique<Fenced<Ex_Window>>();
        ownHost->Attach(target, kPlain);
        auto probe = std::make_unique<Fenced<Probe>>();
        probe->Create(target, {20, 20, 50, 50});
        probe->SetEventHandler(trigger, [&](const ElementEvent&) {
            // The element goes first, then the window that holds it, then the host, all while the
            // engine is still inside the call that led here.
            probe.reset();
            own.reset();
            ownHost.reset();
        });

        // The steps from here on bring about each trigger of the list at some point. {30, 30} is
        // on the probe and {90, 90} is off it, which makes the mouse enter and leave.
        DoubleClick(target, {30, 30});
        PressKey(target, VK_RETURN);
        PressAlt(target, L'a');
        MoveMouse(target, {90, 90});
        if (probe) probe->Width(60);
        if (probe) ownHost->Redraw();
        if (probe) probe->Transition({.frames = 2, .interval = 1});
        if (probe) probe->Update();
        // The probe may vanish while the loop runs, so it is tested before it is asked for its
        // transition.
        ASSERT_TRUE(WaitUntil([&] { return !probe || probe->Transition() == 0; }));
        if (probe) probe->Disabled(true);
        PumpPendingMessages();
        if (probe) probe->Visible(false);
        // Shows that the trigger really came; without this, a message that was never sent would
        // pass unnoticed.
        EXPECT_FALSE(probe);
    }
}

}  // namespace
