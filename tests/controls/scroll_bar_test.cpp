#include "controls/scroll_bar.h"

#include <climits>
#include <memory>
#include <vector>

#include "engine/elements/label.h"
#include "tests/support/host_fixture.h"

namespace {

class ScrollBarTest : public HostTest {
protected:
    static constexpr RectI kPlace{20, 30, 200, 10};
    static constexpr Point kFirstArrow{24, 34};
    static constexpr Point kSecondArrow{215, 34};
    static constexpr Point kThumbAtStart{40, 34};
    static constexpr Point kTrackEnd{200, 34};

    void Make(const ScrollBarOptions& options, const RectI& bounds = kPlace) {
        bar.Destroy();
        reported.clear();
        ASSERT_TRUE(bar.Create(window, bounds, options));
        bar.SetChangedHandler([this](Ex_Element*, int position) { reported.push_back(position); });
    }
    void Press(Point point) { SendMouse(window, WM_LBUTTONDOWN, point, MK_LBUTTON); }
    void Release(Point point) { SendMouse(window, WM_LBUTTONUP, point); }
    void Tick() { bar.SendMsg(WM_TIMER); }
    bool TimerWasRunning() { return KillTimer(window, bar.Id()) != FALSE; }

    std::vector<int> reported;
    Ex_ScrollBar bar;
};

TEST_F(ScrollBarTest, ThumbFollowsRangePositionAndSize) {
    const struct {
        ScrollBarOptions options;
        RectI bounds;
        RectI thumb;
    } cases[] = {
        {{}, kPlace, {10, 1, 115, 8}},
        {{.position = 100}, kPlace, {75, 1, 115, 8}},
        {{.position = 5000, .maximum = 10000}, kPlace, {85, 1, 30, 8}},
        {{.position = 0, .minimum = -100}, kPlace, {42, 1, 115, 8}},
        {{.position = 50, .orientation = Orientation::Vertical}, {5, 5, 10, 200}, {1, 42, 8, 115}},
        {{.position = INT_MAX, .minimum = INT_MIN, .maximum = INT_MAX}, kPlace, {160, 1, 30, 8}},
    };
    for (const auto& [options, bounds, thumb] : cases) {
        Make(options, bounds);
        EXPECT_EQ(bar.ThumbRect(), thumb);
    }

    Make({});
    bar.Width(120);
    EXPECT_EQ(bar.ThumbRect(), (RectI{10, 1, 50, 8}));
}

TEST_F(ScrollBarTest, SettersKeepThePositionInRangeAndReportNothing) {
    Make({.position = 500});
    EXPECT_EQ(bar.Position(), 100);
    bar.Position(-5);
    EXPECT_EQ(bar.Position(), 0);
    bar.Minimum(20);
    EXPECT_EQ(bar.Position(), 20);
    EXPECT_EQ(bar.ThumbRect().x, 10);
    bar.Position(90);
    bar.Maximum(60);
    EXPECT_EQ(bar.Position(), 60);
    bar.Maximum(10);
    EXPECT_EQ(bar.Position(), 20);
    EXPECT_TRUE(reported.empty());
}

TEST_F(ScrollBarTest, EmptyRangeAndShortTrackStillMap) {
    Make({.minimum = 7, .maximum = 7});
    EXPECT_EQ(bar.ValueToPixel(), 10);
    EXPECT_EQ(bar.PixelToValue(12), 7);

    for (const int width : {0, 20, 35, 50}) {
        Make({.position = 50}, {20, 30, width, 10});
        EXPECT_EQ(bar.ValueToPixel(), 10);
        EXPECT_EQ(bar.PixelToValue(10), 0);
        EXPECT_EQ(bar.PixelToValue(11), 100);
    }
}

TEST_F(ScrollBarTest, HeldArrowRepeatsUpToTheEnd) {
    Make({.position = 3});
    Press(kFirstArrow);
    EXPECT_TRUE(reported.empty());
    ASSERT_TRUE(WaitUntil([&] { return bar.Position() == 0; }));
    EXPECT_EQ(reported, (std::vector{2, 1, 0}));
    EXPECT_FALSE(TimerWasRunning());
    Release(kFirstArrow);

    Make({.position = 50, .lineStep = 30});
    Press(kSecondArrow);
    Tick();
    Tick();
    EXPECT_EQ(reported, (std::vector{80, 100}));
    EXPECT_FALSE(TimerWasRunning());
}

TEST_F(ScrollBarTest, ReleasedArrowAndPressedTrackDoNothing) {
    Make({});
    Click(window, kSecondArrow);
    Tick();
    Press(kTrackEnd);
    MoveMouse(window, kThumbAtStart);
    Tick();
    Release(kThumbAtStart);
    EXPECT_EQ(bar.Position(), 0);
    EXPECT_TRUE(reported.empty());
}

TEST_F(ScrollBarTest, DragIsReportedAsTheTrackingSays) {
    const struct {
        ThumbTracking tracking;
        std::vector<int> expected;
    } cases[] = {
        {ThumbTracking::Live, {20, 0, 100}},
        {ThumbTracking::OnRelease, {100}},
        {ThumbTracking::LiveAndOnRelease, {20, 0, 100, 100}},
    };
    for (const auto& [tracking, expected] : cases) {
        Make({.liveTracking = tracking});
        Press(kThumbAtStart);
        for (const int x : {40, 53, -500, 900, 950}) MoveMouse(window, {x, 200});
        Release({950, 200});
        MoveMouse(window, kThumbAtStart);
        EXPECT_EQ(reported, expected);
        EXPECT_EQ(bar.ThumbRect().Right(), 190);
    }
}

TEST_F(ScrollBarTest, PressWhoseReleaseWasLostDoesNotDecideTheNext) {
    Make({.position = 50});
    Press(kFirstArrow);
    SendMessageW(window, WM_ACTIVATE, WA_INACTIVE, 0);
    Press(kSecondArrow);
    Tick();
    EXPECT_EQ(reported, std::vector{51});
}

TEST_F(ScrollBarTest, WithoutRangeThereIsNoThumbAndNoReport) {
    Make({});
    ASSERT_TRUE(WaitUntil([&] { return CountInk(host, kPlace, kPaper) > 0; }));
    bar.Maximum(0);
    EXPECT_TRUE(WaitUntil([&] { return CountInk(host, kPlace, kPaper) == 0; }));
    Press(kSecondArrow);
    Tick();
    EXPECT_TRUE(reported.empty());
}

TEST_F(ScrollBarTest, HoverFadesTheTrackInAndOut) {
    Make({});
    EXPECT_TRUE(Shows(kTrackEnd, kPaper));
    MoveMouse(window, kThumbAtStart);
    EXPECT_TRUE(IsNear(ColorAt(host, kTrackEnd), kPaper)) << "the fade was skipped";
    ASSERT_TRUE(WaitUntil([&] { return !IsNear(ColorAt(host, kTrackEnd), kPaper); }));
    MoveMouse(window, {300, 200});
    EXPECT_TRUE(Shows(kTrackEnd, kPaper));
}

TEST_F(ScrollBarTest, BarThatKeepsItsHoverLookRepaintsForANewPosition) {
    Make({.resetHoverOnPaint = false});
    constexpr COLORREF kTrack = RGB(202, 202, 169);
    EXPECT_TRUE(Shows(kTrackEnd, kTrack));
    bar.Position(100);
    EXPECT_TRUE(Shows(kThumbAtStart, kTrack));
}

TEST_F(ScrollBarTest, RoutineLearnsTheParentAndMayDeleteTheBar) {
    Ex_Label owner;
    owner.Create(window, {0, 0, 300, 100});
    auto child = std::make_unique<Ex_ScrollBar>();
    child->Create(owner, kPlace);
    const Ex_Element* told = nullptr;
    child->SetChangedHandler([&](Ex_Element* parent, int) {
        told = parent;
        child.reset();
    });

    Press(kThumbAtStart);
    MoveMouse(window, kTrackEnd);
    Release(kTrackEnd);
    EXPECT_EQ(told, &owner);
}

}  // namespace
