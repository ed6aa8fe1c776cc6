#include "controls/menu/menu_item.h"

#include <array>

#include "controls/menu/menu_window.h"
#include "engine/drawing/clip.h"
#include "engine/drawing/font.h"
#include "engine/drawing/image.h"
#include "engine/drawing/shapes.h"
#include "resources/resource_ids.h"

namespace {

constexpr RectF kIconArea{2, 1, 20, 20};
constexpr int kTextLeft = 30;
constexpr int kArrowRoom = 12;

constexpr Argb kSeparatorColor = Ex_ColorToArgb(RGB(183, 195, 204));
constexpr Argb kTextOnLight = Black(230);
constexpr Argb kArrowColor = Black(120);
constexpr Argb kHotArrowColor = White(230);
constexpr int kOwnerColorAlpha = 225;

Argb Fainter(Argb color, int percent) {
    return Ex_ReplaceAlpha(color, Ex_SplitArgb(color).alpha * percent / 100);
}

void PaintSeparator(const Ex_PaintContext& paint) {
    constexpr float kRightMargin = 3;
    Ex_DrawLine(paint.graphics, kSeparatorColor, {0, 1}, {paint.area.width - kRightMargin, 1});
}

void PaintHighlight(const Ex_PaintContext& paint, Argb color) {
    constexpr int kOutlinePercent = 82;
    Ex_FillRectSolid(paint.graphics, paint.area, color);
    Ex_DrawBorder(paint.graphics, paint.area, Fainter(color, kOutlinePercent));
}

void PaintArrow(const Ex_PaintContext& paint, Argb color) {
    constexpr float kLength = 3;
    constexpr float kHalfHeight = 3.5f;
    constexpr float kRightMargin = 5;
    constexpr float kHairline = 0;
    constexpr int kOutlinePercent = 80;

    const PointF tip{paint.area.width - kRightMargin, paint.area.height / 2 - 1};
    const std::array corners{tip, PointF{tip.x - kLength, tip.y - kHalfHeight},
                             PointF{tip.x - kLength, tip.y + kHalfHeight}};
    Ex_FillPolygon(paint.graphics, corners, color);
    Ex_DrawPolygon(paint.graphics, corners, Fainter(color, kOutlinePercent), kHairline);
}

}  // namespace

Gdiplus::Bitmap* Ex_MenuTickPicture() {
    return SharedPicture(IDR_MENU_TICK);
}

void Ex_MenuItem::DrawState(Look look) {
    const bool hot = look == Look::Hot || (IsSubmenu() && HasFocus());
    const auto paint = Ex_BeginPaint(*this);
    if (!paint) return;

    if (item.itemKind == MenuItemKind::Separator) {
        PaintSeparator(*paint);
    } else {
        PaintEntry(*paint, hot);
    }
    Ex_EndPaint(*this, *paint);
}

void Ex_MenuItem::PaintEntry(const Ex_PaintContext& paint, bool hot) const {
    if (hot) {
        const Argb background = item.hotColor
                                    ? item.hotColor
                                    : Ex_ColorToArgb(MenuOwnerColor(Hwnd()), kOwnerColorAlpha);
        PaintHighlight(paint, background);
        PaintText(paint, Ex_IsColorDark(background) ? White() : kTextOnLight);
    } else {
        PaintText(paint, item.textColor);
    }
    if (IsSubmenu()) PaintArrow(paint, hot ? kHotArrowColor : kArrowColor);
    PaintIcon(paint.graphics);
}

void Ex_MenuItem::PaintText(const Ex_PaintContext& paint, Argb color) const {
    const Gdiplus::Font* font = Ex_DefaultFont.get();
    const int top = Trunc((paint.area.height - Ex_FontHeight(paint.graphics, font)) / 2 + 1);
    const int right = IsSubmenu() ? kArrowRoom : 0;
    Ex_DrawText(paint.graphics, Ex_AdjustRect(paint.area, kTextLeft, top, -kTextLeft - right, -top),
                item.text,
                {.font = font,
                 .format = stringFormat.Format(),
                 .color = color,
                 .effect = item.textEffect,
                 .effectColor = item.effectColor});
}

void Ex_MenuItem::PaintIcon(Gdiplus::Graphics& graphics) const {
    const bool checked = item.state == MenuItemState::Checked;
    const BitmapPtr icon = checked ? nullptr : Ex_ImageFromBytes(item.icon);
    Ex_SetClipRect(graphics, kIconArea);
    Ex_DrawImageAt(graphics, checked ? Ex_MenuTickPicture() : icon.get(), kIconArea,
                   Anchor::Centre);
    Ex_ResetClip(graphics);
}
