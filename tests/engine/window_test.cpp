#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "base/message_loop.h"
#include "engine/window/native_window.h"
#include "engine/window/popup.h"
#include "tests/engine/probe.h"
#include "tests/support/host_fixture.h"

namespace {

class Window : public HostTest {
protected:
    int AlphaAt(Point point) const { return Ex_SplitArgb(PixelAt(host, point)).alpha; }
    COLORREF OnScreen(Point point) const {
        return GetPixel(host.Ex_WindowScreenDC(), point.x, point.y);
    }
    bool RegionHolds(Point point) const {
        const UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
        return GetWindowRgn(window, region.get()) == ERROR ||
               PtInRegion(region.get(), point.x, point.y);
    }
    bool IsLayeredNow() const {
        return Ex_HasWindowStyle(window, WS_EX_LAYERED, StyleWord::Extended);
    }
};

TEST_F(Window, AttachTakesOverTheFrameAndRefusesASecondTime) {
    EXPECT_FALSE(host.Attach(window));
    Ex_Window second;
    EXPECT_FALSE(second.Attach(window));
    EXPECT_FALSE(second.Attach(nullptr));

    const UniqueWindow framed =
        Ex_CreatePopupWindow(nullptr, "", {.style = WS_OVERLAPPEDWINDOW & ~WS_MAXIMIZEBOX});
    ASSERT_TRUE(second.Attach(framed.get()));
    EXPECT_EQ(second.CaptionFlags(),
              EXCF_ICON | EXCF_TITLE | EXCF_CLOSE | EXCF_MINIMIZE | EXCF_SHADOW);
    EXPECT_TRUE(Ex_HasWindowStyle(framed.get(), WS_THICKFRAME));
    RECT client{};
    GetClientRect(framed.get(), &client);
    EXPECT_EQ(Ex_RectToXywh(client), (RectI{0, 0, 380, 250}));

    MINMAXINFO limits{};
    SendMessageW(framed.get(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    EXPECT_EQ(limits.ptMinTrackSize.x, 103);
    EXPECT_EQ(limits.ptMaxSize.x, Ex_GetWorkArea().width + 14);
}

// Procedures that subclass a window around its host: one before it, which notes what it hears,
// and one after.
std::vector<UINT> heardBefore;
WNDPROC beforeNext = nullptr;
WNDPROC afterNext = nullptr;

LRESULT CALLBACK Before(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
    heardBefore.push_back(id);
    return CallWindowProcW(beforeNext, window, id, wParam, lParam);
}

LRESULT CALLBACK After(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(afterNext, window, id, wParam, lParam);
}

WNDPROC Subclass(HWND window, WNDPROC procedure) {
    return reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

// Whether a style change gives the window its sizing frame: the last step of an attachment.
bool GivesSizingFrame(const Message& message) {
    return message.id == WM_STYLECHANGED && message.wParam == static_cast<WPARAM>(GWL_STYLE) &&
           (reinterpret_cast<const STYLESTRUCT*>(message.lParam)->styleNew & WS_THICKFRAME);
}

UniqueWindow* ended = nullptr;

LRESULT CALLBACK EndsAtSizingFrame(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
    if (GivesSizingFrame({id, wParam, lParam})) ended->reset();
    return CallWindowProcW(beforeNext, window, id, wParam, lParam);
}

TEST_F(Window, AttachFailsWhenItEndsTheWindowOnTheWay) {
    enum class Ender { FirstRedraw, HookAtSizingFrame, ProcedureAtSizingFrame };
    struct Case {
        const char* name;
        Ender ender;
    };
    for (const auto& [name, ender] :
         {Case{"a paint routine of the first redraw", Ender::FirstRedraw},
          {"the message hook, at the sizing frame", Ender::HookAtSizingFrame},
          {"the procedure before the host, at the sizing frame", Ender::ProcedureAtSizingFrame}}) {
        SCOPED_TRACE(name);
        UniqueWindow target = Ex_CreatePopupWindow(nullptr, "");
        ended = &target;
        Ex_Window dying;
        switch (ender) {
            case Ender::FirstRedraw:
                dying.SetPaintHandler([&](HWND, Gdiplus::Graphics&, Size) { target.reset(); });
                break;
            case Ender::HookAtSizingFrame:
                dying.SetMessageHook([&](HWND, const Message& message) {
                    if (GivesSizingFrame(message)) target.reset();
                    return kUnhandled;
                });
                break;
            case Ender::ProcedureAtSizingFrame:
                beforeNext = Subclass(target.get(), EndsAtSizingFrame);
                break;
        }
        EXPECT_FALSE(dying.Attach(target.get(), {.resizable = true}));
        EXPECT_FALSE(target);
        EXPECT_EQ(dying.Hwnd(), nullptr);
    }
}

// Ends the window at the nth message that a procedure before the host, or a hook of the thread,
// hears during an attachment, sent to whichever window: every step that tells a window anything
// can end it. Zero never ends it, and counts the messages of a whole attachment.
int messagesHeard = 0;
int messagesToEnd = 0;

void HearOne() {
    if (++messagesHeard == messagesToEnd) ended->reset();
}

LRESULT CALLBACK EndsAtNthMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
    const WNDPROC next = beforeNext;
    HearOne();
    return CallWindowProcW(next, window, id, wParam, lParam);
}

LRESULT CALLBACK HookEndsAtNthMessage(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION) HearOne();
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(Window, AttachFailsWhicheverStepEndsTheWindow) {
    // Every step there is: the system menu, the frame taken away, the layered style, the first
    // redraw and presentation, the tooltip and the sizing frame given back.
    constexpr PopupOptions kFramed{.style = WS_POPUP | WS_CAPTION | WS_THICKFRAME};
    const AttachOptions options{.alpha = 255, .resizable = true};
    for (const bool byHook : {false, true}) {
        SCOPED_TRACE(byHook ? "a hook of the thread" : "the procedure before the host");
        const auto attach = [&](int end) {
            UniqueWindow target = Ex_CreatePopupWindow(nullptr, "", kFramed);
            ended = &target;
            messagesHeard = 0;
            messagesToEnd = end;
            HHOOK hook = nullptr;
            if (byHook) {
                hook = SetWindowsHookExW(WH_CALLWNDPROC, HookEndsAtNthMessage, nullptr,
                                         GetCurrentThreadId());
            } else {
                beforeNext = Subclass(target.get(), EndsAtNthMessage);
            }
            Ex_Window dying;
            const std::size_t windowsBefore = ThreadWindows().size() - (target ? 1 : 0);
            const bool attached = dying.Attach(target.get(), options);
            if (hook) UnhookWindowsHookEx(hook);
            if (end == 0) return attached ? messagesHeard : 0;

            SCOPED_TRACE(end);
            EXPECT_FALSE(attached);
            EXPECT_FALSE(target);
            EXPECT_EQ(dying.Hwnd(), nullptr);
            EXPECT_EQ(dying.TooltipHwnd(), nullptr);
            EXPECT_EQ(ThreadWindows().size(), windowsBefore);
            // Left as it was before, it takes another window.
            const UniqueWindow other = Ex_CreatePopupWindow(nullptr, "");
            EXPECT_TRUE(dying.Attach(other.get(), kPlain));
            return 0;
        };
        const int messages = attach(0);
        ASSERT_GT(messages, 0);
        for (int end = 1; end <= messages; ++end) attach(end);
    }
}

TEST_F(Window, TheProcedureBeforeTheHostHearsTheWindowToItsEnd) {
    constexpr UINT kPing = WM_APP + 1;
    struct Case {
        const char* name;
        bool subclassedAfter;
        bool hookKeepsDestroy;
        bool hostGoesFirst;
    };
    for (const Case& c : {Case{"alone", false, false, false},
                          {"subclassed after the host", true, false, false},
                          {"a hook keeps WM_DESTROY from the host", false, true, false},
                          {"the host goes first", true, false, true}}) {
        SCOPED_TRACE(c.name);
        UniqueWindow target = Ex_CreatePopupWindow(nullptr, "");
        beforeNext = Subclass(target.get(), Before);
        auto attached = std::make_unique<Ex_Window>();
        ASSERT_TRUE(attached->Attach(target.get(), kPlain));
        if (c.subclassedAfter) afterNext = Subclass(target.get(), After);
        if (c.hookKeepsDestroy) {
            attached->SetMessageHook([](HWND, const Message& message) -> LRESULT {
                return message.id == WM_DESTROY ? 0 : kUnhandled;
            });
        }
        if (c.hostGoesFirst) attached.reset();

        heardBefore.clear();
        SendMessageW(target.get(), kPing, 0, 0);
        target.reset();
        EXPECT_EQ(std::ranges::count(heardBefore, kPing), 1);
        EXPECT_EQ(std::ranges::count(heardBefore, UINT{WM_NCDESTROY}), 1);
    }
}

TEST_F(Window, APlainFrameIsCutOutAndALayeredOneHasAShadow) {
    EXPECT_TRUE(RegionHolds({6, 6}));
    EXPECT_FALSE(RegionHolds({5, 100}));
    EXPECT_LT(GetRValue(ColorAt(host, {6, 100})), 140);
    EXPECT_GT(GetBValue(ColorAt(host, {7, 100})), GetBValue(kPaper) + 10);

    Open({.bkColor = kPaper, .captionFlags = 0});
    EXPECT_FALSE(RegionHolds({6, 6}));

    Open({.bkColor = kPaper, .captionFlags = 0, .alpha = 200});
    EXPECT_TRUE(IsLayeredNow());
    EXPECT_TRUE(RegionHolds({0, 0}));
    EXPECT_EQ(AlphaAt({100, 100}), 200);
    EXPECT_EQ((std::array{AlphaAt({5, 100}), AlphaAt({4, 100}), AlphaAt({3, 100}),
                          AlphaAt({2, 100}), AlphaAt({1, 100})}),
              (std::array{45, 25, 10, 5, 0}));
}

// Each line has one colour all around, corners too, and the background starts right beside it.
TEST_F(Window, ASquareFrameIsTwoEvenLinesOfOnePixel) {
    const COLORREF outer = ColorAt(host, {6, 100});
    const COLORREF inner = ColorAt(host, {7, 100});
    EXPECT_FALSE(IsNear(outer, inner) || IsNear(outer, kPaper) || IsNear(inner, kPaper));
    for (const Point point :
         {Point{6, 6}, {200, 6}, {393, 6}, {393, 150}, {393, 293}, {200, 293}, {6, 293}}) {
        EXPECT_EQ(ColorAt(host, point), outer) << point.x << ", " << point.y;
    }
    for (const Point point :
         {Point{7, 7}, {200, 7}, {392, 7}, {392, 150}, {392, 292}, {200, 292}, {7, 292}}) {
        EXPECT_EQ(ColorAt(host, point), inner) << point.x << ", " << point.y;
    }
    for (const Point point : {Point{8, 8}, {391, 291}}) {
        EXPECT_TRUE(IsNear(ColorAt(host, point), kPaper)) << point.x << ", " << point.y;
    }
    EXPECT_EQ(AlphaAt({394, 150}), 0);
    EXPECT_EQ(AlphaAt({200, 294}), 0);
}

TEST_F(Window, LaysOutItsBackgroundImage) {
    const Bytes image = SolidPng({100, 60}, Argb{0xFFFF0000});
    struct Case {
        BackgroundLayout layout;
        FrameKind frame;
        RECT margins;
        Point inside;
        Point outside;
    };
    using enum BackgroundLayout;
    for (const Case& c : {Case{Natural, FrameKind::Square, {}, {104, 64}, {105, 64}},
                          {Centred, FrameKind::Square, {}, {150, 120}, {149, 120}},
                          {Stretched, FrameKind::Square, {}, {380, 280}, {2, 2}},
                          {Centred, FrameKind::SkinOnly, {}, {0, 0}, {100, 0}},
                          {Natural, FrameKind::SkinOnly, {4, 4, 8, 8}, {399, 299}, {}}}) {
        Open({.bkImage = image,
              .bkColor = kBlue,
              .captionFlags = 0,
              .bkLayout = c.layout,
              .frameStyle = c.frame,
              .edgeGlow = false,
              .margins = c.margins});
        EXPECT_TRUE(Shows(c.inside, kRed));
        if (c.outside != Point{}) {
            EXPECT_FALSE(IsNear(ColorAt(host, c.outside), kRed));
        }
    }

    Open({.bkImage = image, .bkColor = kBlue, .captionFlags = 0});
    EXPECT_TRUE(Shows({20, 20}, kRed));
    EXPECT_TRUE(IsNear(ColorAt(host, {104, 20}), kBlue, 20)) << "the edge glows";

    Open({.bkImage = image, .captionFlags = 0, .alpha = 128});
    EXPECT_EQ(host.BkColor(), kRed);
    EXPECT_NEAR(AlphaAt({20, 20}), 128, 2);
    EXPECT_NEAR(AlphaAt({200, 200}), 128, 2);
    EXPECT_TRUE(Shows({200, 200}, RGB(128, 0, 0)));

    host.Redraw({.bkColor = CLR_INVALID});
    EXPECT_EQ(host.BkColor(), kRed);
}

TEST_F(Window, ABorrowedImageOutlivesItsLender) {
    Ex_Window lender;
    UniqueWindow lending = Ex_CreatePopupWindow(nullptr, "");
    lender.Attach(lending.get(), {.bkImage = SolidPng({200, 200}, Argb{0xFFFF0000})});
    Open({.bkColor = kGreen, .captionFlags = 0, .skinParent = lending.get()});
    EXPECT_TRUE(Shows({20, 20}, kRed));

    lender.Redraw({.bkImageData = SolidPng({200, 200}, White())});
    EXPECT_TRUE(Ex_IsBackgroundDark(window, {10, 10, 50, 50}));
    host.Redraw();
    EXPECT_FALSE(Ex_IsBackgroundDark(window, {10, 10, 50, 50}));
    lending.reset();
    host.Redraw();
    EXPECT_TRUE(Shows({20, 20}, RGB(255, 255, 255)));
}

TEST_F(Window, FollowsItsSizeDownToNothing) {
    Probe probe;
    probe.Create(window, {450, 20, 20, 20});
    Size reported;
    host.SetResizedHandler([&](HWND, Size size) { reported = size; });

    for (const Size size : {Size{0, 0}, Size{500, 350}}) {
        MoveWindow(window, 100, 100, size.width, size.height, TRUE);
        EXPECT_EQ(reported, WindowBounds(window).Extent());
    }
    EXPECT_TRUE(Shows({460, 30}, kRed));
    EXPECT_TRUE(Shows({480, 330}, kPaper));
    EXPECT_EQ(probe.Count(EXM_BKGNDCHANGED), 0);
}

TEST_F(Window, AFadeInKeepsTheMouseOutAndMakesUpItsRepaints) {
    Probe probe;
    probe.Create(window, {20, 20, 20, 20});
    host.Redraw({.bkColor = kGreen, .presentMode = PresentMode::FadeIn});
    EXPECT_TRUE(IsNear(OnScreen({200, 200}), kPaper));

    Click(probe);
    probe.Color(kBlue);
    probe.Left(100);
    ASSERT_TRUE(WaitUntil([&] { return !host.Busy(); }));
    EXPECT_EQ(probe.Count(EXM_CLICK), 0);
    EXPECT_TRUE(IsNear(OnScreen({30, 30}), kGreen));
    EXPECT_TRUE(IsNear(OnScreen({110, 30}), kBlue));
}

TEST_F(Window, AnOpeningEffectLeavesAnOrdinaryUpToDateWindow) {
    Probe probe;
    probe.Create(window, {20, 20, 20, 20});
    ShowWindow(window, SW_HIDE);
    const When midway([&] { return host.Busy(); },
                      [&] {
                          EXPECT_TRUE(IsLayeredNow());
                          probe.Color(kBlue);
                      });
    host.ShowAnimated(WindowEffect::WipeFromLeft);

    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_FALSE(IsLayeredNow() || host.Busy());
    EXPECT_TRUE(IsNear(OnScreen({30, 30}), kBlue));
}

// What a hidden window builds while busy is composed at the end as it then stands, however often
// its elements were painted, moved or ended meanwhile.
TEST_F(Window, AHiddenWindowBuiltWhileBusyIsComposedAsItStandsAfterwards) {
    ShowWindow(window, SW_HIDE);
    Probe moved;
    Probe ended;
    Probe recoloured;
    host.WhileBusy([&] {
        moved.Create(window, {20, 20, 20, 20});
        ended.Create(window, {60, 20, 20, 20}, kBlue);
        recoloured.Create(window, {20, 60, 20, 20}, kBlue);
        moved.Left(100);
        ended.Destroy();
        recoloured.Color(kGreen);
        EXPECT_EQ(CountPixels(host, {100, 20, 20, 20}, kRed), 0) << "composed while busy";
    });
    EXPECT_EQ(CountPixels(host, {100, 20, 20, 20}, kRed), 400);
    EXPECT_EQ(CountPixels(host, {20, 20, 80, 20}, kPaper), 1600);
    EXPECT_EQ(CountPixels(host, {20, 60, 20, 20}, kGreen), 400);
}

TEST_F(Window, ClosesOnceHoweverOftenItIsAsked) {
    host.SetCloseEffect(WindowEffect::Pop);
    bool stillThere = false;
    const When midway([&] { return host.Busy(); },
                      [&] {
                          SendMessageW(window, WM_CLOSE, 0, 0);
                          stillThere = IsWindowVisible(window);
                      });
    SendMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(stillThere);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(Window, MayBeDestroyedAtAnyTimeAndStartsCleanAgain) {
    const std::array<std::function<void()>, 3> busyWork{
        [&] { host.ShowAnimated(WindowEffect::Zoom); },
        [&] { SendMessageW(window, WM_CLOSE, 0, 0); },
        [&] { host.Redraw({.presentMode = PresentMode::FadeIn}); }};
    host.SetCloseEffect(WindowEffect::WipeFromTop);
    Probe probe;
    int handles = 0;
    for (const bool counted : {false, true}) {
        for (const auto& work : busyWork) {
            Open({.alpha = 200});
            EXPECT_FALSE(host.Busy());
            probe.Create(window, {50, 50, 20, 20});
            probe.got.clear();
            Click(probe);
            EXPECT_EQ(probe.Count(EXM_CLICK), 1);

            const When midway([&] { return host.Busy(); }, [&] { ownedWindow.reset(); });
            work();
            ASSERT_TRUE(WaitUntil([&] { return !IsWindow(window); }));
            EXPECT_FALSE(host.Hwnd() || probe.Handle());
        }
        if (counted) {
            EXPECT_EQ(GdiHandleCount(), handles);
        }
        handles = GdiHandleCount();
    }
}

TEST_F(Window, AHundredAttachmentsLeakNoHandles) {
    Open({});
    const int handles = GdiHandleCount();
    ASSERT_GT(handles, 0);
    for (int i = 0; i < 100; ++i) Open({});
    EXPECT_EQ(GdiHandleCount(), handles);
}

TEST_F(Window, AtRestRunsNoTimer) {
    Open({});
    MoveMouse(window, {370, 15});
    MoveMouse(window, {200, 200});
    const Ex_Element* close = Ex_HitTest(host.LastElement(), {370, 15});
    ASSERT_GT(close->Transition(), 0);
    ASSERT_TRUE(WaitUntil([&] { return close->Transition() == 0; }));

    // KillTimer tells whether there was a timer to kill.
    EXPECT_FALSE(KillTimer(window, reinterpret_cast<UINT_PTR>(&host)));
    for (const auto& element : SiblingsFrom(host.FirstElement())) {
        EXPECT_FALSE(KillTimer(window, element->Id()) || KillTimer(window, element->Id() + 1));
    }
}

// While it lives, the program's calls of a system function go to a stand-in.
class ImportReplaced {
public:
    ImportReplaced(const void* original, void* standIn) : original(original) {
        auto* const image = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
        const auto* const headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(
            image + reinterpret_cast<const IMAGE_DOS_HEADER*>(image)->e_lfanew);
        const IMAGE_DATA_DIRECTORY& imports =
            headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        for (auto* library =
                 reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(image + imports.VirtualAddress);
             library->Name; ++library) {
            for (auto* slot = reinterpret_cast<void**>(image + library->FirstThunk); *slot;
                 ++slot) {
                if (*slot == original) slots.push_back(slot);
            }
        }
        Fill(standIn);
    }
    ~ImportReplaced() { Fill(const_cast<void*>(original)); }
    ImportReplaced(const ImportReplaced&) = delete;
    ImportReplaced& operator=(const ImportReplaced&) = delete;

    bool Found() const { return !slots.empty(); }

private:
    void Fill(void* procedure) {
        for (void** slot : slots) {
            DWORD protection = 0;
            VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
            *slot = procedure;
            VirtualProtect(slot, sizeof *slot, protection, &protection);
        }
    }

    const void* original;
    std::vector<void**> slots;
};

BOOL WINAPI SaysNothing(UINT, UINT, PVOID, UINT) {
    return FALSE;
}

TEST(WorkArea, IsTheScreenWhereTheSystemDoesNotTell) {
    const ImportReplaced silent(reinterpret_cast<void*>(GetProcAddress(
                                    GetModuleHandleW(L"user32.dll"), "SystemParametersInfoW")),
                                reinterpret_cast<void*>(&SaysNothing));
    ASSERT_TRUE(silent.Found());
    const Size screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    EXPECT_EQ(Ex_GetWorkArea(), (RectI{0, 0, screen.width, screen.height}));

    const UniqueWindow popup = Ex_CreatePopupWindow(nullptr, "", {.width = 200, .height = 100});
    EXPECT_EQ(WindowBounds(popup.get()),
              (RectI{(screen.width - 200) / 2, (screen.height - 100) / 2, 200, 100}));
}

// What the program last handed to a layered window to show, at one point, and how often.
using UpdateLayeredWindowFunction = decltype(&UpdateLayeredWindow);
UpdateLayeredWindowFunction realUpdateLayered = nullptr;
constexpr Point kWatchedPoint{30, 30};
COLORREF handedOver = CLR_INVALID;
int handOvers = 0;

BOOL WINAPI NotesTheLayeredLook(HWND window, HDC screen, POINT* position, SIZE* size, HDC source,
                                POINT* origin, COLORREF key, BLENDFUNCTION* blend, DWORD flags) {
    handedOver = GetPixel(source, kWatchedPoint.x, kWatchedPoint.y);
    ++handOvers;
    return realUpdateLayered(window, screen, position, size, source, origin, key, blend, flags);
}

// A layered window shows what it was last handed, so what was built meanwhile must be handed over
// once, whether the window is seen or not.
TEST_F(Window, ALayeredWindowBuiltWhileBusyIsHandedItsNewLookOnce) {
    realUpdateLayered = &UpdateLayeredWindow;
    const ImportReplaced noting(reinterpret_cast<void*>(realUpdateLayered),
                                reinterpret_cast<void*>(&NotesTheLayeredLook));
    ASSERT_TRUE(noting.Found());
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        Open({.bkColor = kPaper, .captionFlags = 0, .alpha = 255});
        Probe probe;
        probe.Create(window, {20, 20, 20, 20});
        PumpPendingMessages();
        ASSERT_TRUE(IsNear(handedOver, kRed));
        ShowWindow(window, shown ? SW_SHOWNA : SW_HIDE);

        handOvers = 0;
        host.WhileBusy([&] { probe.Color(kBlue); });
        EXPECT_TRUE(IsNear(handedOver, kBlue));
        EXPECT_EQ(handOvers, 1);
    }
}

TEST(EffectFrames, OpenAndCloseAsDescribed) {
    constexpr Size kSize{400, 300};
    struct Case {
        std::vector<EffectFrame> frames;
        std::size_t count;
        std::size_t index;
        RectI to;
        int alpha;
        int pause;
    };
    using enum WindowEffect;
    for (const Case& c : {
             Case{OpeningFrames(Fade, kSize, 200), 10, 9, {0, 0, 400, 300}, 225, 20},
             {OpeningFrames(Zoom, kSize, 500), 10, 1, {32, 24, 336, 252}, 25, 9},
             {OpeningFrames(WipeFromLeft, kSize, 100), 10, 2, {0, 0, 80, 300}, 50, 10},
             {OpeningFrames(WipeFromRight, kSize, 100), 10, 2, {320, 0, 80, 300}, 50, 10},
             {OpeningFrames(WipeFromTop, kSize, 100), 10, 2, {0, 0, 400, 60}, 50, 10},
             {OpeningFrames(Pop, kSize, 100), 10, 2, {0, 240, 400, 60}, 50, 10},
             {ClosingFrames(Fade, kSize), 15, 14, {0, 0, 400, 300}, 0, 10},
             {ClosingFrames(Pop, kSize), 20, 2, {-2, -2, 404, 304}, 219, 13},
             {ClosingFrames(Pop, kSize), 20, 3, {-4, -4, 408, 308}, 207, 12},
             {ClosingFrames(Pop, kSize), 20, 19, {12, 12, 376, 276}, 15, 10},
             {ClosingFrames(Zoom, kSize), 15, 14, {28, 28, 344, 244}, 0, 1},
             {ClosingFrames(WipeFromLeft, kSize), 15, 0, {127, 0, 273, 300}, 238, 8},
             {ClosingFrames(WipeFromBottom, kSize), 15, 0, {0, 1, 400, 179}, 238, 8},
         }) {
        ASSERT_EQ(c.frames.size(), c.count);
        const EffectFrame& frame = c.frames[c.index];
        EXPECT_EQ(frame.pieces.front().to, c.to);
        EXPECT_EQ(frame.pieces.front().alpha, c.alpha) << testing::PrintToString(c.to);
        EXPECT_EQ(frame.pause, c.pause) << testing::PrintToString(c.to);
    }

    const auto feathered = OpeningFrames(WipeFromLeft, kSize, 100)[4].pieces;
    ASSERT_EQ(feathered.size(), 101u);
    EXPECT_EQ(feathered.back(), (EffectPiece{{259, 0, 1, 300}, {259, 0, 1, 300}, 1}));
}

TEST_F(Window, PopupsCloseByTheirKind) {
    struct Case {
        PopupKind kind;
        Message message;
        bool closes;
    };
    const UniqueWindow submenu = Ex_CreatePopupWindow(nullptr, "");
    const Message toSubmenu{WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(submenu.get())};
    const Message away{WM_ACTIVATE, WA_INACTIVE};
    host.SetMessageHook(Ex_PopupHook);
    for (const Case& c : {Case{PopupKind::Menu, away, true},
                          {PopupKind::Menu, toSubmenu, false},
                          {PopupKind::DropDown, away, true},
                          {PopupKind::MessageBox, away, false},
                          {PopupKind::MessageBox, {WM_KEYDOWN, VK_ESCAPE}, true}}) {
        Open(kPlain);
        kPopupKind.Set(window, c.kind);
        kRootMenu.Set(window, window);
        kRootMenu.Set(submenu.get(), window);
        SendMessageW(window, c.message.id, c.message.wParam, c.message.lParam);
        PumpPendingMessages();
        EXPECT_EQ(!IsWindow(window), c.closes) << static_cast<int>(c.kind);
    }
}

}  // namespace
