#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/drawing/back_buffer.h"
#include "engine/drawing/font.h"
#include "engine/drawing/icon.h"
#include "engine/drawing/image.h"
#include "engine/drawing/shapes.h"
#include "engine/drawing/string_format.h"
#include "engine/drawing/text.h"
#include "tests/engine/probe.h"
#include "tests/support/host_fixture.h"

namespace {

constexpr Argb kSolidRed{0xFFFF0000};
constexpr Argb kSolidBlue{0xFF0000FF};

struct Canvas {
    explicit Canvas(Size size) : bitmap(NewBitmap(size)), graphics(bitmap.get()) {}

    Argb At(int x, int y) const { return Ex_GetPixel(bitmap.get(), {x, y}); }
    int AlphaAt(int x, int y) const { return Ex_SplitArgb(At(x, y)).alpha; }

    int Count(const std::function<bool(Channels)>& matches) const {
        const Size size = ImageSize(bitmap.get());
        int count = 0;
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) count += matches(Ex_SplitArgb(At(x, y)));
        }
        return count;
    }

    BitmapPtr bitmap;
    Gdiplus::Graphics graphics;
};

TEST(Color, ConvertsAndNeverBecomesFullyOpaque) {
    EXPECT_EQ(Ex_ColorToArgb(RGB(0x99, 0x66, 0x33), 128), Argb{0x80996633});
    EXPECT_EQ(White(), Argb{0xFEFFFFFF});
    EXPECT_EQ(White(0), Argb{0x00FFFFFF});
    EXPECT_EQ(Ex_ArgbToColor({0x80996633}), RGB(0x99, 0x66, 0x33));
    EXPECT_TRUE(Ex_IsColorDark(Ex_ColorToArgb(RGB(191, 192, 192))));
    EXPECT_FALSE(Ex_IsColorDark(Ex_ColorToArgb(RGB(192, 192, 192))));
}

TEST(Image, DecodesWithOrWithoutItsSignatureAndRefusesRubbish) {
    const Bytes png = SolidPng({5, 3}, kSolidRed);
    const ByteView headless = ByteView(png).subspan(8);

    const BitmapPtr decoded = Ex_ImageFromBytes(headless, true);
    EXPECT_EQ(ImageSize(decoded.get()), (Size{5, 3}));
    EXPECT_EQ(Ex_GetPixel(decoded.get(), {4, 2}), kSolidRed);
    EXPECT_EQ(Ex_GetPixel(decoded.get(), {5, 2}), Argb{});

    EXPECT_FALSE(Ex_ImageFromBytes(headless));
    EXPECT_FALSE(Ex_ImageFromBytes({}));
    for (const std::size_t length : {4u, 20u, 45u}) {
        const BitmapPtr cut = Ex_ImageFromBytes(ByteView(png).first(length));
        EXPECT_EQ(Ex_GetPixel(cut.get(), {0, 0}), Argb{}) << length;
    }
}

TEST(Image, AverageColorOfALargeImageDoesNotOverflow) {
    Canvas large({4200, 4200});
    large.graphics.Clear(Argb{0xFFFF8010});
    EXPECT_EQ(Ex_AverageColor(large.bitmap.get()), RGB(255, 128, 16));
    EXPECT_EQ(Ex_AverageColor(nullptr), 0u);
}

TEST(Image, NineGridKeepsItsBordersAndStretchesItsCentre) {
    Canvas source({13, 28});
    source.graphics.Clear(kSolidRed);
    Ex_FillRectSolid(source.graphics, {5, 5, 4, 16}, kSolidBlue);

    Canvas target({95, 40});
    Ex_DrawNineGrid(target.graphics, source.bitmap.get(), {0, 0, 95, 40}, {5, 5, 3, 15});
    for (const Point border : {Point{4, 15}, {90, 15}, {40, 4}, {40, 32}, {94, 39}}) {
        EXPECT_EQ(target.At(border.x, border.y), kSolidRed) << border.x << ", " << border.y;
    }
    EXPECT_EQ(target.At(5, 5), kSolidBlue);
    EXPECT_EQ(target.At(50, 28), kSolidBlue);

    Canvas faint({95, 40});
    Ex_DrawNineGrid(faint.graphics, source.bitmap.get(), {0, 0, 95, 40}, {5, 5, 3, 15}, 100);
    EXPECT_NEAR(faint.AlphaAt(40, 15), 100, 1);
}

TEST(Image, NineGridHasNoSeamsAtAnySize) {
    Canvas source({20, 26});
    source.graphics.Clear(kSolidRed);
    for (int side = 26; side <= 220; ++side) {
        Canvas target({side, side});
        Ex_DrawNineGrid(target.graphics, source.bitmap.get(), AtOrigin({side, side}), {5, 5, 3, 4});
        for (int along = 0; along < side; ++along) {
            ASSERT_EQ(target.At(along, along), kSolidRed) << along << " of " << side;
        }
    }
}

TEST(Image, StretchedPictureShowsNoneOfWhatLiesOutsideIt) {
    Canvas source({12, 12});
    source.graphics.Clear(kSolidRed);
    Canvas target({40, 40});
    Ex_DrawImageRect(target.graphics, source.bitmap.get(), {0, 0, 40, 40});
    EXPECT_EQ(target.Count([](Channels c) { return c.alpha != 255 || c.red != 255; }), 0);
}

TEST(Image, EachCellOfANineGridShowsOnlyItsOwnPixels) {
    // Columns 0-4, 5-7 and 8-12; rows 0-4, 5-19 and 20-27: each of the nine cells its own colour.
    constexpr std::array<int, 3> kColumnStarts{0, 5, 8};
    constexpr std::array<int, 3> kRowStarts{0, 5, 20};
    const auto colorOf = [](auto column, auto row) {
        return Argb{0xFF000000 | static_cast<std::uint32_t>(0x40 * (column + 1)) << 16 |
                    static_cast<std::uint32_t>(0x40 * (row + 1)) << 8};
    };
    Canvas source({13, 28});
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            Ex_FillRectSolid(source.graphics, RectI{kColumnStarts[column], kRowStarts[row], 13, 28},
                             colorOf(column, row));
        }
    }

    for (const Size size : {Size{95, 40}, {200, 123}}) {
        Canvas target(size);
        Ex_DrawNineGrid(target.graphics, source.bitmap.get(), AtOrigin(size), {5, 5, 3, 15});
        const std::array<int, 3> columns{0, 5, size.width - 5};
        const std::array<int, 3> rows{0, 5, size.height - 8};
        int wrong = 0;
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                const auto column = std::ranges::upper_bound(columns, x) - columns.begin() - 1;
                const auto row = std::ranges::upper_bound(rows, y) - rows.begin() - 1;
                wrong += target.At(x, y) != colorOf(column, row);
            }
        }
        EXPECT_EQ(wrong, 0) << size.width << " x " << size.height;
    }
}

// Two by two, with the top left pixel red and the bottom row transparent.
UniqueIcon MakeIcon(HBITMAP color) {
    // Mask rows are two bytes each. Without colours, the picture follows the mask.
    const std::array<BYTE, 8> rows{0x00, 0, 0xC0, 0, 0x80, 0, 0x00, 0};
    const UniqueBitmap mask(CreateBitmap(2, color ? 2 : 4, 1, 1, rows.data()));
    ICONINFO info{.fIcon = TRUE, .hbmMask = mask.get(), .hbmColor = color};
    return UniqueIcon(CreateIconIndirect(&info));
}

UniqueIcon MakeBottomUpIcon(Argb topLeft) {
    BITMAPINFO format = DibSection({2, 2}).Format();
    format.bmiHeader.biHeight = 2;
    void* bits = nullptr;
    const UniqueBitmap color(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    static_cast<Argb*>(bits)[2] = topLeft;
    return MakeIcon(color.get());
}

TEST(Icon, KeepsItsAlphaOrElseItsMaskAndLeaksNothing) {
    const std::array icons{MakeBottomUpIcon({0x80FF0000}), MakeBottomUpIcon({0x00FF0000}),
                           MakeIcon(nullptr)};
    const std::array topLeft{Argb{0x80FF0000}, kSolidRed, Argb{0xFFFFFFFF}};
    Ex_IconToBitmap(icons[0].get());
    const int handles = GdiHandleCount();

    for (std::size_t i = 0; i < icons.size(); ++i) {
        const BitmapPtr bitmap = Ex_IconToBitmap(icons[i].get());
        EXPECT_EQ(ImageSize(bitmap.get()), (Size{2, 2})) << i;
        EXPECT_EQ(Ex_GetPixel(bitmap.get(), {0, 0}), topLeft[i]) << i;
        EXPECT_EQ(Ex_SplitArgb(Ex_GetPixel(bitmap.get(), {0, 1})).alpha, 0) << i;
    }
    EXPECT_FALSE(Ex_IconToBitmap(nullptr));
    EXPECT_EQ(GdiHandleCount(), handles);
}

TEST(Border, DrawsEachStyleOnTheEdgesOnly) {
    struct Case {
        Border border;
        COLORREF top;
        COLORREF bottom;
    };
    constexpr COLORREF kBlack = RGB(0, 0, 0);
    constexpr COLORREF kWhite = RGB(255, 255, 255);
    constexpr COLORREF kGrey = RGB(100, 100, 100);
    for (const Case& c : {Case{BorderStyle::Sunken, kBlack, kWhite},
                          {BorderStyle::Raised, kWhite, kBlack},
                          {BorderStyle::Grey, kGrey, kGrey},
                          {kSolidRed, kRed, kRed}}) {
        SCOPED_TRACE(c.border.Color().value);
        Canvas canvas({12, 12});
        Ex_DrawBorder(canvas.graphics, {0, 0, 10, 10}, c.border);
        EXPECT_GT(std::min(canvas.AlphaAt(5, 0), canvas.AlphaAt(5, 9)), 100);
        EXPECT_TRUE(IsNear(Ex_ArgbToColor(canvas.At(5, 0)), c.top));
        EXPECT_TRUE(IsNear(Ex_ArgbToColor(canvas.At(5, 9)), c.bottom));
        EXPECT_EQ(canvas.AlphaAt(5, 5) + canvas.AlphaAt(10, 5) + canvas.AlphaAt(5, 10), 0);
    }
}

TEST(Font, FallsBackToTheDefaultFamilyAndKeepsWhatIsNotChanged) {
    ElementFont font;
    EXPECT_EQ(font, Ex_DefaultFont.get());

    font.Change({.name = "No such family", .size = 20});
    font.Change({.style = Gdiplus::FontStyleBold});
    EXPECT_EQ(Ex_FontFamilyName(font), Ex_FontFamilyName(Ex_DefaultFont.get()));
    EXPECT_EQ(Ex_FontSize(font), 20);
    EXPECT_EQ(Ex_FontStyle(font), Gdiplus::FontStyleBold);
    EXPECT_EQ(Ex_FontSize(Ex_DefaultFont.get()), 12);
}

TEST(Text, MeasuresARangeOnlyWithinTheText) {
    const Canvas canvas({1, 1});
    const Ex_StringFormat format = SingleLineFormat(Gdiplus::StringTrimmingNone);
    const auto measure = [&](TextRange range) {
        return Ex_MeasureRange(canvas.graphics, L"确定设置", Ex_DefaultFont.get(), format.Format(),
                               range, {0, 0, 200, 20});
    };
    const RectF first = measure({0, 1}).value_or(RectF{});
    const RectF rest = measure({1, 3}).value_or(RectF{});
    EXPECT_GT(first.width, 0);
    EXPECT_NEAR(rest.x, first.Right(), 1);
    EXPECT_NEAR(rest.width, 3 * first.width, 2);
    EXPECT_FALSE(measure({4, 1}));
    EXPECT_FALSE(measure({-1, 1}));
}

// Between no width, which sets no limit, and the margins that GDI+ keeps at both ends of a line.
// Wine's GDI+ kept a device context for each such text on a bitmap.
TEST(Text, WhereNoneOfItFitsNothingIsDrawnOrMeasuredOrKept) {
    const FontPtr large = Ex_CreateFont("", 24, Gdiplus::FontStyleRegular);
    const struct {
        const Gdiplus::Font* font;
        float width;
    } cases[] = {{Ex_DefaultFont.get(), 1}, {Ex_DefaultFont.get(), 4}, {large.get(), 8}};
    Canvas canvas({40, 30});
    const int handles = GdiHandleCount();
    for (const auto& c : cases) {
        const RectF layout{2, 2, c.width, 24};
        Ex_DrawText(canvas.graphics, layout, L"关机", {.font = c.font});
        EXPECT_EQ(Ex_MeasureString(canvas.graphics, L"关机", c.font, nullptr, layout), RectF{});
    }
    EXPECT_EQ(GdiHandleCount(), handles);
    EXPECT_EQ(canvas.Count([](Channels c) { return c.alpha > 0; }), 0);
}

TEST(Text, GlowsInAColourThatContrastsWithIt) {
    const auto glowPixels = [](Argb text, Glow effect, int red) {
        Canvas canvas({80, 30});
        Ex_DrawText(canvas.graphics, {8, 8, 60, 16}, L"关机",
                    {.font = Ex_DefaultFont.get(), .color = text, .effect = effect});
        return canvas.Count(
            [red](Channels c) { return c.alpha > 0 && std::abs(c.red - red) < 60; });
    };
    EXPECT_EQ(glowPixels(Black(), Glow::None, 255), 0);
    EXPECT_GT(glowPixels(Black(), Glow::Soft, 255), 20);
    EXPECT_GT(glowPixels(Black(), Glow::Sharp, 255), 20);
    EXPECT_GT(glowPixels(White(), Glow::Sharp, 0), 20);
}

TEST(Text, IsPlacedBesideItsIcon) {
    struct Case {
        IconPlacement placement;
        RectI icon;
        RectI text;
    };
    using enum IconPlacement;
    for (const Case& c : {Case{Left, {31, 14, 16, 16}, {51, 15, 42, 16}},
                          {Right, {75, 14, 16, 16}, {31, 15, 42, 16}},
                          {Above, {53, 5, 16, 16}, {41, 25, 42, 16}},
                          {Behind, {53, 14, 16, 16}, {41, 15, 42, 16}},
                          {LeftEdge, {11, 14, 16, 16}, {31, 15, 79, 16}},
                          {RightEdge, {94, 14, 16, 16}, {11, 15, 79, 16}},
                          {TopEdge, {53, 2, 16, 16}, {41, 22, 45, 16}}}) {
        const IconTextLayout layout =
            Ex_LayoutIconText({16, 16}, {0, 0, 40, 14}, {10, 0, 100, 40}, {c.placement, {1, 2}, 4});
        EXPECT_EQ(layout.icon, c.icon) << static_cast<int>(c.placement);
        EXPECT_EQ(layout.text, c.text) << static_cast<int>(c.placement);
    }
}

TEST(ScratchBuffer, OnlyGrows) {
    Ex_EnsureScratchBuffer({2000, 4000});
    Ex_EnsureScratchBuffer({3000, 100});
    EXPECT_EQ(Ex_ScratchBuffer().Extent(), (Size{3000, 4000}));
}

}  // namespace
