/*
 * Draws a group box in a test window and reads the pixels back to check its frame, caption gap,
 * colours and repainting. Make creates the box with a red line, TopLine finds the row where that
 * line runs, and Gap walks along that row to measure where the caption interrupts it.
 */
#include "controls/group_box.h"

#include "tests/support/host_fixture.h"

namespace {

class GroupBoxTest : public HostTest {
protected:
    static constexpr RectI kPlace{20, 20, 300, 100};
    static constexpr COLORREF kLine = RGB(255, 0, 0);
    static constexpr COLORREF kFill = RGB(0, 200, 0);

    void Make(GroupBoxOptions options) {
        box.Destroy();
        options.borderColor = Ex_ColorToArgb(kLine);
        // A failure here leaves Make but not the test that called it.
        ASSERT_TRUE(box.Create(window, kPlace, options));
        host.Redraw();
    }

    // The row of the frame's top line.
    int TopLine() const {
        // Fifty line pixels tell the horizontal line from rows that cross just the two sides. If
        // no row has them, the result is kPlace.Bottom().
        int y = kPlace.y;
        while (y < kPlace.Bottom() && CountPixels(host, {kPlace.x, y, 300, 1}, kLine) < 50) ++y;
        return y;
    }

    // Where the top line is missing, from the box's own corner.
    RectI Gap() {
        host.Redraw();
        const int y = TopLine();
        RectI gap;
        // Stays four pixels clear of both ends, where rounded corners would look like a gap. The
        // width runs from the first missing pixel to the last, and is 0 for an unbroken line.
        for (int x = 4; x < kPlace.width - 4; ++x) {
            if (IsNear(ColorAt(host, {kPlace.x + x, y}), kLine)) continue;
            if (gap.width == 0) gap.x = x;
            gap.width = x + 1 - gap.x;
        }
        return gap;
    }

    Ex_GroupBox box;
};

TEST_F(GroupBoxTest, CaptionBreaksTheTopLineWhereItIsAligned) {
    Make({.caption = "倒计时关机", .textColor = Ex_ColorToArgb(RGB(0, 0, 255))});
    const RectI left = Gap();
    EXPECT_EQ(left.x, 8);
    EXPECT_NEAR(left.width, 5 * 12 + 3, 3);
    EXPECT_NEAR(TopLine() - kPlace.y, 7, 1);
    EXPECT_GT(CountInk(host, {kPlace.x + 60, kPlace.y + 9, 10, 5}, kPaper), 0) << "last character";

    box.Alignment(Gdiplus::StringAlignmentFar);
    EXPECT_EQ(Gap().Right(), 298 - 8 - 1);
    box.Alignment(Gdiplus::StringAlignmentCenter);
    // For a gap 63 wide this is (298 - 14 - 64) / 2 + 8 = 118.
    EXPECT_EQ(Gap().x, (298 - 14 - (left.width + 1)) / 2 + 8);

    box.Caption("关机");
    EXPECT_NEAR(Gap().width, left.width - 3 * 12, 2);
    box.Caption("");
    EXPECT_EQ(Gap().width, 0);
}

TEST_F(GroupBoxTest, LongCaptionIsMeasuredAgainForANewSize) {
    Make({.caption = "自定义关机时间设置"});
    const int whole = Gap().width;
    ASSERT_GT(whole, 100);
    box.Width(60);
    // Has as many characters as the first caption but is set while the box is narrow, so a width
    // measured now must not outlive the widening.
    box.Caption("自定义关机时间设定");
    box.Width(kPlace.width);
    EXPECT_EQ(Gap().width, whole);
}

TEST_F(GroupBoxTest, CornersFollowTheWindowUnlessGiven) {
    // A square frame's line passes through this pixel, and a rounded corner misses it.
    const Point corner{kPlace.x + 1, kPlace.Bottom() - 2};
    Make({.backColor = Ex_ColorToArgb(kFill)});
    EXPECT_TRUE(Shows(corner, kLine));
    EXPECT_TRUE(Shows({150, 70}, kFill));
    EXPECT_TRUE(Shows({kPlace.x, 70}, kPaper));

    Open({.bkColor = kPaper, .captionFlags = 0, .frameStyle = FrameKind::Rounded});
    Make({});
    EXPECT_FALSE(IsNear(ColorAt(host, corner), kLine, 60));
    Make({.rounded = false});
    EXPECT_TRUE(Shows(corner, kLine));
}

TEST_F(GroupBoxTest, TakesNoFocusAndIgnoresTheSameCaption) {
    Make({.caption = "组"});
    int paints = 0;
    box.SetEventHandler(WM_PAINT, [&](const ElementEvent&) { ++paints; });
    Click(box);
    box.Caption("组");
    EXPECT_FALSE(box.HasFocus());
    EXPECT_EQ(paints, 0);
    box.CaptionW(L"别的");
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(box.Caption(), "别的");
}

}  // namespace
