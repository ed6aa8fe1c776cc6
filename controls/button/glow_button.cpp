#include "controls/button/glow_button.h"

#include <algorithm>
#include <memory>

#include "base/handles.h"
#include "engine/drawing/clip.h"
#include "engine/drawing/image.h"
#include "resources/resource_ids.h"

namespace {

constexpr Size kCell{13, 28};
constexpr int kCellPitch = 14;
constexpr RectF kCellCentre{5, 5, 3, 15};

constexpr int kStepMilliseconds = 100;
constexpr int kStepPixels = 6;
constexpr int kLightRadius = 18;
constexpr int kRingArc = 5;

Gdiplus::Bitmap* Ex_GlowButtonSprite() {
    return SharedPicture(IDR_GLOW_BUTTON);
}

int CellOf(ButtonState state) {
    switch (state) {
        case ButtonState::Hover:
        case ButtonState::Focused: return 1;
        case ButtonState::Pressed: return 2;
        default: return 0;
    }
}

struct ContentShift {
    Point text;
    Point icon;
};

// The face does not fill the button: the sprite's last rows are its shadow.
ContentShift ShiftFor(IconPlacement placement) {
    switch (placement) {
        case IconPlacement::Left: return {{-2, -2}, {-2, -2}};
        case IconPlacement::LeftEdge: return {{4, -2}, {4, -2}};
        case IconPlacement::Above: return {{-1, -2}, {0, -4}};
        case IconPlacement::TopEdge: return {{-1, 4}, {0, 2}};
        default: return {};
    }
}

std::unique_ptr<Gdiplus::Region> RoundedRegion(const RectI& rect) {
    const UniqueRegion region(
        CreateRoundRectRgn(rect.x, rect.y, rect.Right(), rect.Bottom(), kRingArc, kRingArc));
    return Ex_RegionFromHrgn(region.get());
}

void DrawSpot(Gdiplus::Graphics& graphics, Point centre) {
    const Gdiplus::RectF square = RectF(Inset(RectI{centre.x, centre.y}, -kLightRadius));
    Gdiplus::GraphicsPath circle;
    circle.AddEllipse(square);

    Gdiplus::PathGradientBrush brush(&circle);
    brush.SetCenterColor(White());
    const Gdiplus::Color rim = White(50);
    int rimColors = 1;
    brush.SetSurroundColors(&rim, &rimColors);
    graphics.FillRectangle(&brush, square);
}

// Of the spot, only what falls on a ring one pixel wide along the border is seen.
void DrawLight(const Ex_PaintContext& paint, Point centre) {
    const RectI ring = Ex_AdjustRect(Trunc(paint.area), 1, 0, -1, -3);
    Ex_SetClipRegion(paint.graphics, *RoundedRegion(ring));
    Ex_SetClipRegion(paint.graphics, *RoundedRegion(Inset(ring, 1)), Gdiplus::CombineModeExclude);
    DrawSpot(paint.graphics, centre);
    Ex_ResetClip(paint.graphics);
}

}  // namespace

std::optional<Point> Ex_GlowButton::GlowPoint() const {
    if (!glowRunning) return {};
    return glowPoint;
}

void Ex_GlowButton::AdvanceGlow() {
    const int right = Width() - 2;
    const int bottom = Height() - 4;
    auto& [x, y] = glowPoint;
    switch (glowDirection) {
        case Direction::Right:
            x = std::min(x + kStepPixels, right);
            if (x == right) glowDirection = Direction::Down;
            break;
        case Direction::Down:
            y = std::min(y + kStepPixels, bottom);
            if (y == bottom) glowDirection = Direction::Left;
            break;
        case Direction::Left:
            x = std::max(x - kStepPixels, 0);
            if (x == 0) glowDirection = Direction::Up;
            break;
        case Direction::Up:
            y = std::max(y - kStepPixels, 0);
            if (y == 0) glowDirection = Direction::Right;
            break;
    }
}

bool Ex_GlowButton::DrawBackground(const Ex_PaintContext& paint, ButtonState shown) {
    const RectI cell{CellOf(shown) * kCellPitch, 0, kCell.width, kCell.height};
    const BitmapPtr face = Ex_CloneBitmapArea(Ex_GlowButtonSprite(), cell);
    Ex_DrawNineGrid(paint.graphics, face.get(), paint.area, kCellCentre);
    if (glowRunning) DrawLight(paint, glowPoint);
    return true;
}

bool Ex_GlowButton::AdjustContent(const Ex_PaintContext&, ButtonState, IconTextLayout& layout) {
    const ContentShift shift = ShiftFor(IconLayout());
    layout.text = Ex_AdjustRect(layout.text, shift.text.x, shift.text.y);
    layout.icon = Ex_AdjustRect(layout.icon, shift.icon.x, shift.icon.y);
    return true;
}

// The focus is kept from the base, since the light takes the place of its focused look. During a
// fade, the fade's frames move the light instead of the timer.
LRESULT Ex_GlowButton::ButtonProc(const Message& message) {
    switch (message.id) {
        case WM_CREATE: OnCreate(); break;
        case WM_TIMER: OnTimer(); break;
        case EXM_SETFOCUS: StartGlow(); return 0;
        case EXM_KILLFOCUS: StopGlow(); return 0;
        case EXM_TRANSITIONSTART:
            if (glowRunning) StopTimer();
            break;
        case EXM_TRANSITIONEND:
            if (glowRunning) StartTimer(kStepMilliseconds);
            break;
        case EXM_DRAWTRANSITION:
            if (glowRunning) DrawFadeFrame();
            break;
        default: break;
    }
    return kUnhandled;
}

void Ex_GlowButton::OnCreate() {
    Kind(EXK_GLOWBUTTON);
    glowRunning = false;
    glowDirection = Direction::Right;
}

void Ex_GlowButton::StartGlow() {
    glowRunning = true;
    glowDirection = Direction::Right;
    glowPoint = {kStepPixels, 0};
    StartTimer(kStepMilliseconds);
}

void Ex_GlowButton::StopGlow() {
    glowRunning = false;
    StopTimer();
    Update();
}

void Ex_GlowButton::OnTimer() {
    if (!glowRunning) StopTimer();
    AdvanceGlow();
    Update();
}

void Ex_GlowButton::DrawFadeFrame() {
    Ex_ElementGraphics().Clear(Argb{});
    AdvanceGlow();
    DrawState({}, false);
}
