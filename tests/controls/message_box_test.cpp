#include "controls/message_box.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/message_loop.h"
#include "controls/button/button.h"
#include "engine/window/native_window.h"
#include "tests/support/host_fixture.h"

namespace {

using Captions = std::vector<std::string>;

// From left to right.
std::vector<Ex_ButtonBase*> ButtonsOf(const Ex_Window& box) {
    std::vector<Ex_ButtonBase*> buttons;
    for (Ex_Element* element = box.LastElement(); element; element = element->PrevSibling()) {
        if (auto* button = dynamic_cast<Ex_ButtonBase*>(element)) buttons.push_back(button);
    }
    return buttons;
}

Captions CaptionsOf(const Ex_Window& box) {
    Captions captions;
    for (const Ex_ButtonBase* button : ButtonsOf(box)) captions.push_back(button->Caption());
    return captions;
}

void Enter(Ex_Window& box) {
    PressKey(box.Hwnd(), VK_RETURN);
}

void Escape(Ex_Window& box) {
    PressKey(box.Hwnd(), VK_ESCAPE);
}

void AltY(Ex_Window& box) {
    PressAlt(box.Hwnd(), L'y');
}

void Close(Ex_Window& box) {
    PostMessageW(box.Hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
}

void CloseButton(Ex_Window& box) {
    Click(*Ex_FindElementByKind(box.Hwnd(), nullptr, nullptr, EXK_CAPTIONBUTTON));
}

class MessageBoxTest : public HostTest {
protected:
    using Action = std::function<void(Ex_Window&)>;

    // Acts on the box once it is open.
    BoxResult Ask(const MsgBoxOptions& options, const Action& action,
                  std::string_view text = "关机？") {
        const auto box = [&] { return Ex_WindowFromHwnd(VisibleWindow(options.titleText)); };
        const When open([&] { return box() && !box()->Busy(); }, [&] { action(*box()); });
        const BoxResult result = Ex_MsgBox(window, text, options);
        EXPECT_FALSE(box());
        return result;
    }

    void Inspect(const MsgBoxOptions& options, const Action& check,
                 std::string_view text = "关机？") {
        const auto checkAndClose = [&](Ex_Window& box) {
            check(box);
            Escape(box);
        };
        Ask(options, checkAndClose, text);
    }
};

TEST_F(MessageBoxTest, EveryButtonOfEveryKindGivesItsResult) {
    const struct {
        BoxKind kind;
        Captions captions;
        std::vector<int> results;
    } cases[] = {
        {BoxKindOk, {"确认"}, {0}},
        {BoxKindOkCancel, {"确认", "取消"}, {0, 1}},
        {BoxKindAbortRetryIgnore, {"放弃", "重试", "忽略"}, {2, 3, 4}},
        {BoxKindYesNoCancel, {"是(&Y)", "否(&N)", "取消"}, {5, 6, 1}},
        {BoxKindYesNo, {"是(&Y)", "否(&N)"}, {5, 6}},
        {BoxKindRetryCancel, {"重试", "取消"}, {3, 1}},
        {static_cast<BoxKind>(6), {"确认"}, {0}},
    };
    for (const auto& kind : cases) {
        for (std::size_t i = 0; i < kind.results.size(); ++i) {
            const auto click = [&](Ex_Window& box) {
                EXPECT_EQ(CaptionsOf(box), kind.captions);
                Click(*ButtonsOf(box).at(i));
            };
            EXPECT_EQ(Ask({.boxKind = kind.kind, .glowButtons = i == 0}, click), kind.results[i]);
        }
    }
}

TEST_F(MessageBoxTest, EnterChoosesTheDefaultButtonWhichIsTheRightmost) {
    for (const auto& [number, result] :
         {std::pair{1, BoxResultNo}, {2, BoxResultYes}, {0, BoxResultNo}, {3, BoxResultNo}}) {
        EXPECT_EQ(Ask({.boxKind = BoxKindYesNo, .defaultButton = number}, Enter), result);
    }
}

TEST_F(MessageBoxTest, ClosingWithoutAButtonCancelsWhateverTheKind) {
    for (const auto dismiss : {Escape, Close, CloseButton}) {
        EXPECT_EQ(Ask({.boxKind = BoxKindOk}, dismiss), BoxResultCancel);
    }
}

TEST_F(MessageBoxTest, CustomTextsReplaceOnlyTheCaptions) {
    const auto clickLeftmostOf = [](const Captions& expected) {
        return [expected](Ex_Window& box) {
            EXPECT_EQ(CaptionsOf(box), expected);
            Click(*ButtonsOf(box).front());
        };
    };
    const MsgBoxOptions surplus{.boxKind = BoxKindYesNo, .buttonTexts = Captions{"a", "b", "c"}};
    EXPECT_EQ(Ask(surplus, clickLeftmostOf({"b", "a"})), BoxResultYes);
    const MsgBoxOptions fewer{.boxKind = BoxKindYesNo, .buttonTexts = Captions{"a"}};
    EXPECT_EQ(Ask(fewer, clickLeftmostOf({"a"})), BoxResultNo);
}

TEST_F(MessageBoxTest, FirstAnswerStandsAgainstLaterKeys) {
    const struct {
        Action first;
        UINT lateMessage;
        WPARAM lateKey;
        BoxResult result;
    } cases[] = {
        {Enter, WM_SYSCHAR, 'y', BoxResultNo},
        {Escape, WM_SYSCHAR, 'y', BoxResultCancel},
        {Close, WM_SYSCHAR, 'y', BoxResultCancel},
        {CloseButton, WM_SYSCHAR, 'y', BoxResultCancel},
        {AltY, WM_KEYDOWN, VK_RETURN, BoxResultYes},
        {AltY, WM_KEYDOWN, VK_ESCAPE, BoxResultYes},
    };
    const MsgBoxOptions options{.boxKind = BoxKindYesNo, .boxCloseEffect = WindowEffect::Pop};
    for (const auto& late : cases) {
        const auto keyDuringTheEffect = [&](Ex_Window& box) {
            late.first(box);
            PostMessageW(box.Hwnd(), late.lateMessage, late.lateKey, 0);
        };
        EXPECT_EQ(Ask(options, keyDuringTheEffect), late.result);
    }

    const auto keyBeforeTheClose = [](Ex_Window& box) {
        Escape(box);
        AltY(box);
    };
    EXPECT_EQ(Ask(options, keyBeforeTheClose), BoxResultCancel);
}

TEST_F(MessageBoxTest, OtherWindowsGetTimersButNoInputFromOpeningToClosing) {
    int keysAndPresses = 0;
    int ticks = 0;
    host.SetMessageHook([&](HWND, const Message& message) {
        if (message.id == WM_LBUTTONDOWN || message.id == WM_KEYDOWN) ++keysAndPresses;
        if (message.id == WM_TIMER) ++ticks;
        return kUnhandled;
    });
    const auto pester = [&] {
        for (const UINT id : {WM_LBUTTONDOWN, WM_KEYDOWN, WM_TIMER}) PostMessageW(window, id, 0, 0);
    };

    pester();
    Ask({.boxShowEffect = WindowEffect::Fade, .boxCloseEffect = WindowEffect::Pop},
        [&](Ex_Window& box) {
            pester();
            Enter(box);
            pester();
        });
    EXPECT_EQ(keysAndPresses, 0);
    EXPECT_EQ(ticks, 3);

    pester();
    EXPECT_TRUE(WaitUntil([&] { return keysAndPresses == 2; }));
}

TEST_F(MessageBoxTest, ClickOnTheOwnerLeavesTheKeyboardWithTheBox) {
    Inspect({}, [&](Ex_Window& box) {
        SetActiveWindow(window);
        PostMessageW(window, WM_LBUTTONDOWN, 0, 0);
        PumpPendingMessages();
        EXPECT_EQ(GetFocus(), box.Hwnd());
    });
}

TEST_F(MessageBoxTest, QuitCancelsAndGoesOnToTheOuterLoop) {
    const auto quitIsWaiting = [] {
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT) {
            DispatchMessageW(&message);
        }
        return message.message == WM_QUIT && message.wParam == 7;
    };
    EXPECT_EQ(Ask({}, [](Ex_Window&) { PostQuitMessage(7); }), BoxResultCancel);
    EXPECT_TRUE(quitIsWaiting());

    PostQuitMessage(7);
    EXPECT_EQ(Ex_MsgBox(window, "", {.boxShowEffect = WindowEffect::Zoom}), BoxResultCancel);
    EXPECT_TRUE(quitIsWaiting());
}

TEST_F(MessageBoxTest, EndsWithItsOwnerAtAnyMoment) {
    EXPECT_EQ(Ask({}, [&](Ex_Window&) { DestroyWindow(window); }), BoxResultCancel);

    Open(kPlain);
    const auto destroyOwner = [&](HWND, Size) { DestroyWindow(window); };
    EXPECT_EQ(Ex_MsgBox(window, "", {.sizedRoutine = destroyOwner}), BoxResultCancel);

    Open(kPlain);
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(Ex_MsgBox(window, "", {.boxShowEffect = WindowEffect::Fade}), BoxResultCancel);

    EXPECT_EQ(Ex_MsgBox(window, "its owner is gone"), BoxResultCancel);
}

TEST_F(MessageBoxTest, ShortTextGetsTheSmallestBoxCentredOnItsOwner) {
    Open(kPlain, {100, 100, 480, 332});
    const MsgBoxOptions options{.boxKind = BoxKindYesNo,
                                .iconType = BoxIconQuestion,
                                .centerOnOwner = true,
                                .glowButtons = true};
    Inspect(options, [](Ex_Window& box) {
        EXPECT_EQ(WindowBounds(box.Hwnd()), (RectI{180, 191, 320, 150}));
        EXPECT_EQ(box.LastElement()->Rect(), (RectF{85, 47, 200, 50}));
        const auto buttons = ButtonsOf(box);
        EXPECT_EQ(buttons[0]->Rect(), (RectF{162, 115, 70, 26}));
        EXPECT_EQ(buttons[1]->Rect(), (RectF{237, 115, 70, 26}));
        EXPECT_TRUE(buttons[0]->Tag().ends_with("|5|2"));

        MoveWindow(box.Hwnd(), 0, 0, 400, 200, TRUE);
        EXPECT_EQ(buttons[0]->Rect(), (RectF{240, 165, 70, 26}));
    });
}

TEST_F(MessageBoxTest, GrowsWithALargeTextAndStaysCentred) {
    std::string text;
    for (int line = 0; line < 6; ++line) text += std::string(70, 'x') + "\r\n";
    Size reported;
    const auto check = [&](Ex_Window& box) {
        const RectI bounds = WindowBounds(box.Hwnd());
        const RectI area = Ex_GetWorkArea();
        EXPECT_GT(bounds.width, 400);
        EXPECT_GT(bounds.height, 160);
        EXPECT_EQ(reported, bounds.Extent());
        EXPECT_NEAR(bounds.x - area.x, area.Right() - bounds.Right(), 2);
        EXPECT_NEAR(bounds.y - area.y, area.Bottom() - bounds.Bottom(), 2);
        EXPECT_EQ(box.LastElement()->Rect(),
                  Ex_MakeRectF(30, 43, bounds.width - 50, bounds.height - 95));
        EXPECT_EQ(ButtonsOf(box)[0]->Rect(),
                  Ex_MakeRectF(bounds.width - 83, bounds.height - 35, 70, 24));

        // The veil has no hole between its top and the buttons' band.
        for (int y = 100; y < bounds.height - 12; ++y) {
            ASSERT_GT(Ex_SplitArgb(PixelAt(box, {20, y})).red, 150) << "row " << y;
        }
    };
    Inspect({.sizedRoutine = [&](HWND, Size size) { reported = size; }, .ownLook = true}, check,
            text);
}

TEST_F(MessageBoxTest, MinimisedOwnerIsNotCentredOn) {
    ShowWindow(window, SW_MINIMIZE);
    Inspect({.centerOnOwner = true}, [](Ex_Window& box) {
        EXPECT_TRUE(Ex_RectsOverlap(WindowBounds(box.Hwnd()), Ex_GetWorkArea()));
    });
}

TEST_F(MessageBoxTest, LookComesFromTheOptionsOrTheOwnerOrIsBlue) {
    const auto hasLook = [](COLORREF color, std::optional<int> alpha, FrameKind frame) {
        return [=](Ex_Window& box) {
            EXPECT_EQ(box.BkColor(), color);
            EXPECT_EQ(box.Alpha(), alpha);
            EXPECT_EQ(box.FrameStyle(), frame);
        };
    };
    Open({.bkColor = kPaper, .alpha = 240, .frameStyle = FrameKind::SkinOnly});
    Inspect({.lookColor = 0x123456}, hasLook(kPaper, 240, FrameKind::Rounded));
    Inspect({.ownLook = true}, hasLook(0, {}, FrameKind::Square));
    Inspect({.ownLook = true, .lookColor = 0x123456, .lookAlpha = 200},
            hasLook(0x123456, 200, FrameKind::Square));
    window = nullptr;
    Inspect({}, hasLook(0xFF8800, 210, FrameKind::Rounded));
}

TEST_F(MessageBoxTest, EachIconShowsItsOwnCell) {
    const auto iconOf = [&](BoxIcon icon) {
        std::vector<Argb> diagonal;
        Inspect(
            {.iconType = icon, .playBeep = false},
            [&](Ex_Window& box) {
                for (int i = 0; i < 40; ++i) diagonal.push_back(PixelAt(box, {30 + i, 40 + i}));
            },
            "");
        return diagonal;
    };
    std::vector<std::vector<Argb>> seen;
    for (const BoxIcon icon : {BoxIconError, BoxIconNone, BoxIconQuestion, BoxIconWarning,
                               BoxIconInfo, BoxIconSuccess}) {
        seen.push_back(iconOf(icon));
        EXPECT_EQ(std::ranges::count(seen, seen.back()), 1) << icon;
    }
    EXPECT_EQ(iconOf(static_cast<BoxIcon>(3)), seen.front());
}

}  // namespace
