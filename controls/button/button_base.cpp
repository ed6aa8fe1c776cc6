/*
 * Turns element messages into button states and draws them. A message goes to the subclass's
 * ButtonProc first; what that leaves unhandled may pick a new ButtonState, which DrawState stores
 * before it paints background, icon, caption and focus cue in that order. Subclasses can also step
 * in at DrawBackground and AdjustContent. The stored state lets a plain repaint show the same look
 * again.
 */
#include "controls/button/button_base.h"

#include "base/one_based.h"
#include "engine/drawing/clip.h"
#include "engine/drawing/shapes.h"
#include "engine/window/window.h"

namespace {

constexpr int kFadeMilliseconds = 60;
constexpr int kFadeFrames = 4;

constexpr int kClipArc = 4;
constexpr int kFaceArc = 3;
constexpr int kFocusInset = 2;

// The default background: a fill, tinted from top to bottom with the window's colour.
struct Face {
    Argb fill;
    // How strongly the window's colour covers the fill at the top edge; bottomTint is the same for
    // the bottom edge.
    int topTint;
    int bottomTint;
    Argb outerBorder;
    Argb innerBorder;
    Argb bottomLine;
};

Face FaceOf(ButtonState state) {
    constexpr Argb kGrey = Ex_ColorToArgb(RGB(236, 236, 236), 204);
    switch (state) {
        case ButtonState::Hover: return {kGrey, 21, 153, Black(70), White(51), Black(30)};
        // Hover's tints swapped, so the gradient turns over.
        case ButtonState::Pressed: return {kGrey, 153, 21, Black(70), White(51), Black(10)};
        case ButtonState::Focused: return {kGrey, 51, 153, Black(80), White(61), Black(25)};
        case ButtonState::Disabled: return {White(51), 51, 51, Black(35), White(30), Black(0)};
        default: return {kGrey, 0, 102, Black(80), White(51), Black(25)};
    }
}

// The last row is left to the bottom line, which serves as a shadow.
RectF BodyOf(const RectF& area) {
    return Ex_AdjustRect(area, 0, 0, 0, -1);
}

void DrawOutline(Gdiplus::Graphics& graphics, const RectF& rect, Argb color, bool rounded) {
    if (rounded) return Ex_DrawRoundRect(graphics, rect, kFaceArc, color);
    Ex_DrawBorder(graphics, rect, color);
}

void DrawDefaultBackground(const Ex_PaintContext& paint, const Face& face, bool rounded) {
    Gdiplus::Graphics& graphics = paint.graphics;
    const COLORREF tint = paint.host.BkColor();
    const RectF body = BodyOf(paint.area);

    // The gradient fills a plain rectangle, so this clip is what rounds its corners. It is lifted
    // before the outlines, which are rounded by themselves.
    if (rounded) Ex_SetClipPath(graphics, *Ex_RoundRectPath(paint.area, kClipArc));
    Ex_FillRoundRect(graphics, body, kFaceArc, face.fill);
    Ex_FillGradient(graphics, body, Ex_ColorToArgb(tint, face.topTint),
                    Ex_ColorToArgb(tint, face.bottomTint));
    Ex_ResetClip(graphics);

    const RectF inner = Inset(body, 1);
    DrawOutline(graphics, body, face.outerBorder, rounded);
    DrawOutline(graphics, inner, face.innerBorder, rounded);
    // On the row that BodyOf left free: an area 30 high from y 0 has a body of rows 0 to 28, and
    // the line falls on 29.
    Ex_DrawLine(graphics, face.bottomLine, {inner.x, body.height}, {inner.width, body.height});
}

}  // namespace

Ex_Element* Ex_ButtonBase::Create(ElementParent where, const RectI& bounds,
                                  const ButtonOptions& options) {
    // A second call leaves an existing button as it is.
    if (Handle()) return this;

    // Resets what an earlier use of the object may have left. It is done before CreateElement,
    // since WM_CREATE and WM_PAINT read the caption and the look.
    state = ButtonState::Normal;
    TakeCaption(options.caption);
    TakeTextLook(
        {.font = options.font,
         .stringFormat = SingleLineFormat(Gdiplus::StringTrimmingNone, Gdiplus::HotkeyPrefixShow),
         .textColor = options.textColor,
         .textEffect = options.textEffect,
         .effectColor = options.effectColor});
    rounded = options.rounded.value_or(IsRoundedByDefault(where));
    icon.clear();
    iconLayout = IconPlacement::Left;
    iconOffsetX = iconOffsetY = iconGap = 0;
    return CreateElement(
        where, bounds,
        {.kind = EXK_BUTTON, .visible = options.visible, .transitionInterval = kFadeMilliseconds});
}

// The mnemonic follows the caption.
void Ex_ButtonBase::CaptionChanged() {
    Ex_RegisterMnemonic(*this, Caption());
    Update();
}

LRESULT Ex_ButtonBase::ElementProc(const Message& message) {
    // ButtonProc may destroy the button, and then none of its members may be touched.
    const auto alive = Watch();
    const LRESULT answer = ButtonProc(message);
    if (answer != kUnhandled || !alive) return answer;

    switch (message.id) {
        case WM_CREATE: Ex_RegisterMnemonic(*this, Caption()); break;
        case WM_DESTROY: ReleaseTextLook(); break;
        case WM_PAINT: DrawState(); break;
        case WM_LBUTTONDOWN:
            // A button that cannot take the focus shows no press.
            if (Focusable()) DrawState(ButtonState::Pressed);
            break;
        case WM_LBUTTONUP:
            if (Focusable()) DrawState(ButtonState::Hover);
            break;
        case EXM_SETFOCUS: DrawState(ButtonState::Focused); break;
        case EXM_MOUSEENTER: FadeTo(ButtonState::Hover); break;
        case EXM_MOUSELEAVE:
        case EXM_KILLFOCUS: FadeTo(ButtonState::Normal); break;
        case EXM_BKGNDCHANGED:
            // Only the plain button takes its colour from the window.
            if (Kind() == EXK_BUTTON) DrawState();
            break;
        case EXM_TRANSITIONEND: Transition(0); break;
        default: break;
    }
    // Also the answer to the messages acted on above: ButtonProc alone can claim one.
    return kUnhandled;
}

void Ex_ButtonBase::FadeTo(ButtonState newState) {
    // Begun while the old state is still the one drawn.
    Transition(kFadeFrames);
    DrawState(newState);
}

void Ex_ButtonBase::DrawState(std::optional<ButtonState> newState, bool present) {
    // Kept even when no painting can begin, so the next repaint shows the current state.
    state = newState.value_or(state);
    const auto paint = Ex_BeginPaint(*this, {}, present);
    if (!paint) return;

    // A subclass that has painted its own background answers true, which skips the default one.
    if (!DrawBackground(*paint, state)) DrawDefaultBackground(*paint, FaceOf(state), rounded);
    DrawContent(*paint);
    Ex_EndPaint(*this, *paint);
}

void Ex_ButtonBase::DrawContent(const Ex_PaintContext& paint) {
    Ex_SetClipRect(paint.graphics, Inset(paint.area, 1));
    const BitmapPtr picture = Ex_ImageFromBytes(icon);
    IconTextLayout layout = LayOutContent(paint, ImageSize(picture.get()));
    // Runs between layout and drawing, so a subclass can still move icon and text. True means that
    // it shows the focus in its own way.
    const bool ownFocusLook = AdjustContent(paint, state, layout);
    Ex_DrawImageAt(paint.graphics, picture.get(), layout.icon);
    if (!CaptionW().empty()) Ex_DrawText(paint.graphics, layout.text, CaptionW(), CurrentStyle());
    Ex_ResetClip(paint.graphics);

    if (!ownFocusLook) DrawFocusCue(*this, paint, Inset(BodyOf(paint.area), kFocusInset));
}

IconTextLayout Ex_ButtonBase::LayOutContent(const Ex_PaintContext& paint, Size iconSize) const {
    const std::wstring& caption = CaptionW();
    const auto measured = Ex_MeasureRange(paint.graphics, caption, Font(), StringFormat().Format(),
                                          {0, CountOf(caption)}, Inset(paint.area, 1));
    // A caption that could not be measured counts as an empty rectangle, so the icon is still
    // placed.
    const auto [iconRect, textRect] =
        Ex_LayoutIconText(iconSize, measured.value_or(RectF{}), paint.area,
                          {iconLayout, {iconOffsetX, iconOffsetY}, iconGap});
    // A pressed button shifts its content right and down by one pixel: an icon at 10, 8 is drawn
    // at 11, 9.
    const int sunk = state == ButtonState::Pressed ? 1 : 0;
    return {Ex_AdjustRect(iconRect, sunk, sunk), Ex_AdjustRect(textRect, sunk, sunk)};
}
