#include "controls/group_box.h"

#include "engine/drawing/clip.h"
#include "engine/drawing/shapes.h"
#include "engine/window/window.h"

namespace {

constexpr int kCornerArc = 6;
constexpr int kCaptionIndent = 8;
constexpr int kCaptionTop = 2;
// Without room to spare, GDI+ would end the caption in an ellipsis.
constexpr int kCaptionSlack = 5;

int CaptionLeft(Gdiplus::StringAlignment alignment, int frameWidth, int captionWidth) {
    constexpr int kIndentsOfCentred = 14;
    switch (alignment) {
        case Gdiplus::StringAlignmentNear: return kCaptionIndent;
        case Gdiplus::StringAlignmentCenter:
            return (frameWidth - kIndentsOfCentred - captionWidth + 2 * kCaptionIndent) / 2;
        default: return frameWidth - kCaptionIndent - captionWidth;
    }
}

}  // namespace

Ex_Element* Ex_GroupBox::Create(ElementParent where, const RectI& bounds,
                                const GroupBoxOptions& options) {
    if (Handle()) return this;

    TakeCaption(options.caption);
    TakeTextLook({.font = options.font,
                  .stringFormat = SingleLineFormat(Gdiplus::StringTrimmingEllipsisCharacter),
                  .textColor = options.textColor,
                  .textEffect = options.textEffect,
                  .effectColor = options.effectColor});
    alignment = options.alignment;
    backColor = options.backColor;
    borderColor = options.borderColor;
    rounded = options.rounded.value_or(IsRoundedByDefault(where));
    return CreateElement(where, bounds,
                         {.kind = EXK_GROUPBOX, .visible = options.visible, .focusable = false});
}

LRESULT Ex_GroupBox::ElementProc(const Message& message) {
    switch (message.id) {
        case WM_CREATE:
        case EXM_RESIZED: Measure(); break;
        case WM_PAINT: Paint(); break;
        // Heard only while the box lives on; when it goes, its members let go of these anyway.
        // A class whose WM_DESTROY must also run then calls Destroy() in its own destructor.
        case WM_DESTROY: ReleaseTextLook(); break;
        default: break;
    }
    return kUnhandled;
}

void Ex_GroupBox::Measure() {
    if (!Handle()) return;

    RectF line = Ex_AdjustRect(Rect(), kCaptionIndent, 0, -2 * kCaptionIndent);
    line.height = Ex_FontHeight(Ex_ElementGraphics(), Font());
    const RectF bounds =
        Ex_MeasureString(Ex_ElementGraphics(), CaptionW(), Font(), StringFormat().Format(), line)
            .value_or(RectF{});
    captionWidth = Round(bounds.width);
    captionHeight = Round(bounds.height);
}

void Ex_GroupBox::Paint() {
    const auto paint = Ex_BeginPaint(*this);
    if (!paint) return;

    // The frame's top line runs through the middle of the caption.
    const int drop = captionHeight / 2;
    const RectI frame = Ex_AdjustRect(Inset(Trunc(paint->area), 1), 0, drop, 0, -drop);
    const RectI gap{CaptionLeft(alignment, frame.width, captionWidth), kCaptionTop,
                    captionWidth - 1, captionHeight};
    if (backColor) FillInside(paint->graphics, frame);
    DrawFrame(paint->graphics, frame, gap);
    Ex_DrawText(paint->graphics, Ex_AdjustRect(gap, 0, 0, kCaptionSlack), CaptionW(),
                CurrentStyle());
    Ex_EndPaint(*this, *paint);
}

void Ex_GroupBox::FillInside(Gdiplus::Graphics& graphics, const RectI& frame) const {
    if (rounded) return Ex_FillPath(graphics, *Ex_RoundRectPath(frame, kCornerArc), backColor);
    Ex_SetClipRect(graphics, frame);
    Ex_FillRectSolid(graphics, frame, backColor);
}

void Ex_GroupBox::DrawFrame(Gdiplus::Graphics& graphics, const RectI& frame,
                            const RectI& gap) const {
    Ex_SetClipRect(graphics, frame);
    if (gap.width > 0) Ex_SetClipRect(graphics, gap, Gdiplus::CombineModeExclude);
    if (rounded) {
        Ex_DrawPath(graphics, *Ex_RoundRectPath(frame, kCornerArc), borderColor);
    } else {
        Ex_DrawBorder(graphics, frame, borderColor);
    }
    Ex_ResetClip(graphics);
}
