/*
 * Drives three kinds of button with mouse, keyboard and timer messages in a test window, then
 * judges them by their state and by the pixels they leave. A shared fixture creates the button,
 * counts its paintings and reads its picture back. Fades run over time, so a picture is compared
 * only after the transition has reached 0.
 */
#include "controls/button/button.h"

#include <memory>
#include <vector>

#include "controls/button/glow_button.h"
#include "controls/button/image_button.h"
#include "tests/support/host_fixture.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

constexpr RectI kPlace{20, 20, 90, 30};
constexpr Point kInside{24, 30};
constexpr Point kOutside{300, 200};

// A 10 by 10 picture in one colour, easy to find again among the button's pixels.
Bytes Square(COLORREF color) {
    return SolidPng({10, 10}, Ex_ColorToArgb(color));
}

template <class Button>
class ButtonFixture : public HostTest {
protected:
    // The counter is attached after Create, so a painting during creation is not counted.
    ButtonFixture() {
        button.Create(window, kPlace);
        button.SetEventHandler(WM_PAINT, [this](const ElementEvent&) { ++paints; });
    }

    // The button's pixels, once it has come to rest.
    std::vector<Argb> Look() {
        // In mid-fade the pixels would be a mixture of two states, and comparing two looks would
        // depend on timing.
        EXPECT_TRUE(WaitUntil([&] { return button.Transition() == 0; }));
        host.Redraw({.quietRedraw = true});
        std::vector<Argb> pixels;
        for (int y = kPlace.y; y < kPlace.Bottom(); ++y) {
            for (int x = kPlace.x; x < kPlace.Right(); ++x) pixels.push_back(PixelAt(host, {x, y}));
        }
        return pixels;
    }

    // The first pixel of the colour, from the button's own corner.
    Point Find(COLORREF color) {
        host.Redraw({.quietRedraw = true});
        // Goes row by row from the top, so for a square icon the result is its top left corner.
        // {-1, -1} means that the colour is absent.
        for (int y = 0; y < kPlace.height; ++y) {
            for (int x = 0; x < kPlace.width; ++x) {
                if (IsNear(ColorAt(host, {kPlace.x + x, kPlace.y + y}), color)) return {x, y};
            }
        }
        return {-1, -1};
    }

    int paints = 0;
    Button button;
};

using ButtonTest = ButtonFixture<Ex_Button>;
using GlowButtonTest = ButtonFixture<Ex_GlowButton>;
using ImageButtonTest = ButtonFixture<Ex_ImageButton>;

TEST_F(ButtonTest, StateFollowsMouseAndFocusAndOnlyHoverFades) {
    const auto normal = Look();
    MoveMouse(window, kInside);
    EXPECT_EQ(button.State(), ButtonState::Hover);
    // Entering starts a fade of four steps, while the press further down takes effect at once,
    // with a transition of 0.
    EXPECT_EQ(button.Transition(), 4);
    const auto hover = Look();
    EXPECT_NE(hover, normal);

    SendMouse(window, WM_LBUTTONDOWN, kInside);
    EXPECT_EQ(button.State(), ButtonState::Pressed);
    EXPECT_EQ(button.Transition(), 0);
    EXPECT_NE(Look(), hover);
    SendMouse(window, WM_LBUTTONUP, kInside);
    EXPECT_EQ(button.State(), ButtonState::Hover);
    MoveMouse(window, kOutside);
    EXPECT_EQ(Look(), normal);

    // Without the ability to take the focus, a button does not go into the pressed state either.
    button.Focusable(false);
    SendMouse(window, WM_LBUTTONDOWN, kInside);
    EXPECT_NE(button.State(), ButtonState::Pressed);
}

TEST_F(ButtonTest, OnlyTabShowsTheFocusRectangle) {
    host.SetFocusElement(button);
    EXPECT_EQ(button.State(), ButtonState::Focused);
    const auto focused = Look();
    // The focus has to leave first, so that Tab brings it to the button anew. The state is then
    // the same as before, and the difference in pixels is the focus rectangle.
    host.Focus(nullptr);
    PressKey(window, VK_TAB);
    EXPECT_EQ(button.State(), ButtonState::Focused);
    EXPECT_NE(Look(), focused);
}

TEST_F(ButtonTest, MnemonicFollowsTheCaption) {
    int clicks = 0;
    button.SetEventHandler(EXM_CLICK, [&](const ElementEvent&) { ++clicks; });
    button.Caption("取消(&C)");
    button.Caption("取消(&C)");
    // Setting the same caption again causes no second painting.
    EXPECT_EQ(paints, 1);
    PressAlt(window, L'c');
    EXPECT_EQ(clicks, 1);

    // An ampersand with nothing after it names no key, and the C of the former caption must be
    // forgotten, so the count stays at 1.
    button.CaptionW(L"取消&");
    PressAlt(window, L'c');
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, FontKeepsWhatIsNotChangedAndANewLifeStartsClean) {
    // Compares pointers: a button with no font options uses the shared default font itself.
    EXPECT_EQ(button.Font(), Ex_DefaultFont.get());
    button.FontSize(16);
    // Setting the style must carry over the size set just before and the default family name.
    button.FontStyle(Gdiplus::FontStyleBold);
    EXPECT_EQ(button.FontSize(), 16);
    EXPECT_EQ(button.FontName(), Ex_FontFamilyName(Ex_DefaultFont.get()));

    button.Icon(Square(kRed));
    button.Destroy();
    // Only the size is given, so the bold style and the icon of the former life must not come
    // back.
    button.Create(window, kPlace, {.font = {.size = 20}});
    EXPECT_EQ(button.FontSize(), 20);
    EXPECT_EQ(button.FontStyle(), Gdiplus::FontStyleRegular);
    EXPECT_TRUE(button.Icon().empty());
}

TEST_F(ButtonTest, IconIsLaidOutAndSinksWhenPressed) {
    const auto bare = Look();
    // Bytes that are not a picture are drawn as no icon at all.
    button.Icon({1, 2, 3});
    EXPECT_EQ(Look(), bare);

    button.Icon(Square(kRed));
    // With no caption the icon is centred: (90 - 10) / 2 = 40 and (30 - 10) / 2 = 10.
    EXPECT_EQ(Find(kRed), (Point{40, 10}));
    button.IconLayout(IconPlacement::LeftEdge);
    button.IconOffsetX(5);
    button.IconOffsetY(-2);
    // The offsets add to the layout: 0 + 5 across and 10 - 2 down.
    EXPECT_EQ(Find(kRed), (Point{5, 8}));
    button.DrawState(ButtonState::Pressed);
    // Pressing moves the icon by one pixel both ways.
    EXPECT_EQ(Find(kRed), (Point{6, 9}));
}

TEST_F(ButtonTest, CaptionKeepsItsLastCharacter) {
    button.TextColor(Ex_ColorToArgb(kRed));
    const auto inkOf = [&](std::string_view caption) {
        button.Caption(caption);
        Look();
        return CountPixels(host, kPlace, kRed);
    };
    const int one = inkOf("■");
    EXPECT_GT(one, 0);
    // Three equal glyphs must leave exactly three times the ink of one; a text area slightly too
    // narrow would cut the last.
    EXPECT_EQ(inkOf("■■■"), 3 * one);
}

TEST_F(ButtonTest, TakesTintAndContrastFromTheWindow) {
    button.Caption("■■");
    button.TextColor(Ex_ColorToArgb(kGreen));
    button.AutoContrast(true);
    // Automatic contrast overrides the green text colour: black on the light window here, white
    // once the background is blue.
    EXPECT_NE(Find(kBlack), (Point{-1, -1}));

    host.Redraw({.bkColor = kBlue});
    EXPECT_GT(CountPixels(host, kPlace, RGB(255, 255, 255)), 50);
    // The face takes on the window's blue as well, which shows as a low red channel.
    const Channels lowerFace = Ex_SplitArgb(PixelAt(host, {30, 45}));
    EXPECT_LT(lowerFace.red, 140);
}

TEST_F(GlowButtonTest, LightRunsClockwiseRoundTheBorder) {
    host.SetFocusElement(button);
    EXPECT_EQ(button.GlowPoint(), (Point{6, 0}));
    // The light moves 6 pixels a step along a path 88 wide and 26 high, and stops at each corner
    // instead of carrying the rest over. From 6, 13 steps reach 6 + 78 = 84; the next would reach
    // 90 and is held at 88. The six legs make one round of 40 steps.
    const struct {
        int steps;
        Point reached;
    } legs[] = {{13, {84, 0}}, {1, {88, 0}}, {5, {88, 26}},
                {15, {0, 26}}, {5, {0, 0}},  {1, {6, 0}}};
    for (const auto& [steps, reached] : legs) {
        for (int step = 0; step < steps; ++step) button.AdvanceGlow();
        EXPECT_EQ(button.GlowPoint(), reached);
    }
}

TEST_F(GlowButtonTest, LightShowsOnTheBorderAloneAndOnlyWithTheFocus) {
    const auto normal = Look();
    const Point onBorder{kPlace.x + 14, kPlace.y};
    const Point belowBorder{onBorder.x, onBorder.y + 1};
    const Argb face = PixelAt(host, belowBorder);
    const int unlit = Ex_SplitArgb(PixelAt(host, onBorder)).red;

    PressKey(window, VK_TAB);
    // Moves the light by hand towards the sampled border pixel, 14 from the left.
    button.SendMsg(WM_TIMER);
    EXPECT_NE(Look(), normal);
    EXPECT_GT(Ex_SplitArgb(PixelAt(host, onBorder)).red, unlit + 40);
    EXPECT_EQ(PixelAt(host, belowBorder), face);
    // No tick is sent here, so the button's own timer has to move the light.
    EXPECT_TRUE(WaitUntil([&] { return button.GlowPoint()->x > 20; }));

    button.SendMsg(EXM_KILLFOCUS);
    // KillTimer fails when there is no such timer, which proves that losing the focus has stopped
    // it.
    EXPECT_FALSE(KillTimer(window, button.Id()));
    EXPECT_EQ(Look(), normal);
    button.SendMsg(EXM_SETFOCUS);
    EXPECT_EQ(button.GlowPoint(), (Point{6, 0}));
}

TEST_F(GlowButtonTest, FadeMovesTheLightInPlaceOfTheTimer) {
    host.SetFocusElement(button);
    MoveMouse(window, kInside);
    // While the fade runs, its frames move the light and the timer is off; otherwise the light
    // would run at double speed.
    EXPECT_FALSE(KillTimer(window, button.Id()));
    ASSERT_TRUE(WaitUntil([&] { return button.Transition() == 0; }));
    // At least three steps of 6 from the start at 6, so 24 or more.
    EXPECT_GE(button.GlowPoint()->x, 6 + 3 * 6);
    // Succeeds only if the timer was started again after the fade.
    EXPECT_TRUE(KillTimer(window, button.Id()));
}

TEST_F(GlowButtonTest, EachStateHasItsFaceAndEachLayoutItsShift) {
    const auto normal = Look();
    button.DrawState(ButtonState::Hover);
    const auto hover = Look();
    button.DrawState(ButtonState::Pressed);
    EXPECT_NE(hover, normal);
    EXPECT_NE(Look(), normal);
    EXPECT_NE(Look(), hover);

    button.DrawState(ButtonState::Normal);
    button.Icon(Square(kRed));
    // Centred, the icon would lie at {40, 10}, as it does behind the text. Left shifts it by 2
    // both ways and Above by 4 upwards, even with no caption.
    const struct {
        IconPlacement placement;
        Point icon;
    } cases[] = {{IconPlacement::Left, {38, 8}},
                 {IconPlacement::Above, {40, 6}},
                 {IconPlacement::Behind, {40, 10}},
                 {IconPlacement::LeftEdge, {4, 8}},
                 {IconPlacement::TopEdge, {40, 2}}};
    for (const auto& [placement, icon] : cases) {
        button.IconLayout(placement);
        EXPECT_EQ(Find(kRed), icon) << static_cast<int>(placement);
    }
}

TEST_F(GlowButtonTest, FaceHasNoSeamsAtAnySize) {
    for (int width = 60; width <= 120; ++width) {
        const int height = width / 3 + 4;
        button.Move({.width = width, .height = height});
        host.Redraw();
        // Leaves out 2 pixels at the left, top and right and 6 at the bottom. Paper colour inside
        // the rest would be a gap between the parts of the face: at width 60 the area is 56 by 16.
        const RectI face{kPlace.x + 2, kPlace.y + 2, width - 4, height - 8};
        ASSERT_EQ(CountPixels(host, face, kPaper), 0) << width;
    }
}

TEST_F(GlowButtonTest, PaintingLeaksNoGdiObjects) {
    host.SetFocusElement(button);
    button.Update();
    // Counted after a first painting, so that objects created once and kept do not look like a
    // leak.
    const int before = GdiHandleCount();
    for (int tick = 0; tick < 50; ++tick) button.SendMsg(WM_TIMER);
    EXPECT_EQ(GdiHandleCount(), before);
}

TEST_F(ImageButtonTest, FaceFollowsTheMouseButNotTheFocus) {
    button.SetImages({.normal = Square(kRed), .hot = Square(kGreen), .pressed = Square(kBlue)});
    const Point face{24, 24};
    PressKey(window, VK_TAB);
    EXPECT_TRUE(button.HasFocus());
    EXPECT_TRUE(Shows(face, kRed));
    // Exactly the 10 by 10 picture: focus by Tab adds no rectangle.
    EXPECT_EQ(CountInk(host, kPlace, kPaper), 100);

    MoveMouse(window, face);
    EXPECT_TRUE(Shows(face, kGreen));
    SendMouse(window, WM_LBUTTONDOWN, face);
    EXPECT_TRUE(Shows(face, kBlue));
    button.PressedImage({1, 2, 3});
    // A pressed picture that cannot be read leaves the place empty, with no return to the normal
    // one.
    EXPECT_TRUE(Shows(face, kPaper));
}

TEST_F(ImageButtonTest, DisabledShowsItsOwnPictureOrTheNormalOneDimmed) {
    const Point face{24, 24};
    button.NormalImage(Square(kBlack));
    button.Disabled(true);
    // Black comes out as a mixture with the paper, because the normal picture stands in dimmed.
    EXPECT_TRUE(Shows(face, RGB(120, 120, 100)));
    button.DisabledImage(Square(kBlue));
    EXPECT_TRUE(Shows(face, kBlue));
    button.Disabled(false);
    EXPECT_TRUE(Shows(face, kBlack));
    button.Disabled(true);
    EXPECT_TRUE(Shows(face, kBlue));
}

TEST_F(ImageButtonTest, DrawModesAndMargins) {
    // Red, with a blue top left corner of 3 by 3.
    const BitmapPtr picture = Ex_ImageFromBytes(Square(kRed));
    // The temporary Graphics ends with this statement, so it has let go of the bitmap before the
    // picture is encoded.
    Ex_DrawImageRect(*std::make_unique<Gdiplus::Graphics>(picture.get()),
                     Ex_ImageFromBytes(Square(kBlue)).get(), {0, 0, 3, 3});
    button.SetImages({.normal = EncodePng(*picture), .drawMode = ImageFit::Stretched});
    // Stretching 10 by 10 to 90 by 30 makes the blue corner 27 by 9, which covers the point 10
    // across and 3 down.
    EXPECT_TRUE(Shows({30, 23}, kBlue));

    paints = 0;
    button.Margins({5, 5, 8, 8});
    // Margins have no effect on a stretched picture, so changing them paints nothing.
    EXPECT_EQ(paints, 0);
    // The margins are given as two corners, {5, 5} and {8, 8}, which makes a middle part of 3 by
    // 3.
    EXPECT_EQ(Ex_RectToXywh(button.Margins()), (RectI{5, 5, 3, 3}));
    button.DrawMode(ImageFit::NineGrid);
    // The corners now keep their size, so blue ends after 3 pixels and the same point is red.
    EXPECT_TRUE(Shows({30, 23}, kRed));
    EXPECT_TRUE(Shows({21, 21}, kBlue));

    button.DrawMode(ImageFit::Centred);
    // In this mode nothing but paper is left in the button's place.
    EXPECT_TRUE(WaitUntil([&] { return CountInk(host, kPlace, kPaper) == 0; }));
}

TEST_F(ImageButtonTest, DestroyingLetsGoOfThePicturesAlone) {
    button.SetImages({.normal = Square(kRed),
                      .hot = Square(kGreen),
                      .pressed = Square(kBlue),
                      .disabled = Square(kBlack),
                      .drawMode = ImageFit::Stretched,
                      .margins = RECT{2, 3, 7, 8}});
    button.Destroy();
    // Destroy empties the four pictures, while the draw mode and the margins outlive it.
    for (const Bytes* picture : {&button.NormalImage(), &button.HotImage(), &button.PressedImage(),
                                 &button.DisabledImage()}) {
        EXPECT_TRUE(picture->empty());
    }
    EXPECT_EQ(button.DrawMode(), ImageFit::Stretched);
    EXPECT_EQ(Ex_RectToXywh(button.Margins()), (RectI{2, 3, 5, 5}));
}

}  // namespace
