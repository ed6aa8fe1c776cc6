#include "engine/elements/label.h"

#include <utility>

#include "base/code_page.h"
#include "engine/drawing/clip.h"

namespace {

constexpr int kPadding = 2;

constexpr int kMultiLineFlags =
    Gdiplus::StringFormatFlagsNoFontFallback | Gdiplus::StringFormatFlagsMeasureTrailingSpaces |
    Gdiplus::StringFormatFlagsLineLimit | Gdiplus::StringFormatFlagsNoClip;

constexpr int FlagsFor(bool multiLine) {
    return multiLine ? kMultiLineFlags : Gdiplus::StringFormatFlagsNoWrap;
}

// How far below the top of the room a single line starts.
float LineOffset(VerticalAlignment alignment, float room, int textHeight) {
    const float spare = room - ToFloat(textHeight);
    switch (alignment) {
        case VerticalAlignment::Top: return kPadding;
        case VerticalAlignment::Centre: return spare / 2;
        case VerticalAlignment::Bottom: return spare - kPadding;
    }
    return 0;
}

}  // namespace

Ex_Element* Ex_Label::Create(ElementParent where, const RectI& bounds,
                             const LabelOptions& options) {
    if (Handle()) return this;

    TakeTextLook({.font = options.font,
                  .stringFormat = SingleLineFormat(options.trimming),
                  .textColor = options.textColor,
                  .textEffect = options.textEffect,
                  .effectColor = options.effectColor,
                  .autoContrast = options.autoContrast});
    OwnFormat().Alignment(options.alignment);
    OwnFormat().Flags(FlagsFor(options.multiLine));
    text = options.text ? std::optional(Ex_AnsiToWide(*options.text)) : std::nullopt;
    multiLine = options.multiLine;
    verticalAlign = VerticalAlignment::Top;
    gradientMode = options.gradientMode;
    gradientColor1 = options.gradientColor1;
    gradientColor2 = options.gradientColor2;
    borderStyle = options.border;
    transitionPending.reset();
    return CreateElement(where, bounds,
                         {.kind = EXK_LABEL, .visible = options.visible, .focusable = false});
}

std::string Ex_Label::Text() const {
    return Ex_WideToAnsi(TextW());
}

void Ex_Label::Text(std::string_view value, std::optional<TransitionOptions> transition) {
    TextW(Ex_AnsiToWide(value), transition);
}

void Ex_Label::TextW(std::wstring value, std::optional<TransitionOptions> transition) {
    transitionPending = transition;
    if (!transition && text == value) return;
    text = std::move(value);
    MeasureAndUpdate();
}

void Ex_Label::Alignment(Gdiplus::StringAlignment value) {
    OwnFormat().Alignment(value);
    Update();
}

void Ex_Label::Trimming(Gdiplus::StringTrimming value) {
    OwnFormat().Trimming(value);
    Update();
}

void Ex_Label::FormatFlags(int value) {
    OwnFormat().Flags(value);
    Update();
}

void Ex_Label::MultiLine(bool value) {
    multiLine = value;
    FormatFlags(FlagsFor(multiLine));
}

LRESULT Ex_Label::ElementProc(const Message& message) {
    const auto alive = Watch();
    const LRESULT answer = HookProc(message);
    if (answer != kUnhandled || !alive) return answer;

    switch (message.id) {
        case WM_CREATE:
            Measure();
            OnCreated();
            break;
        case WM_DESTROY: OnDestroy(); break;
        case WM_PAINT: Paint(); break;
        case EXM_RESIZED: Measure(); break;
        case EXM_SETFOCUS:
        case EXM_KILLFOCUS:
            if (Focusable()) Paint();
            break;
        case EXM_BKGNDCHANGED:
            if (AutoContrast()) Paint();
            break;
        case EXM_TRANSITIONEND: OnTransitionEnd(); break;
        default: break;
    }
    return kUnhandled;
}

void Ex_Label::OnDestroy() {
    text.reset();
    ReleaseTextLook();
}

void Ex_Label::OnTransitionEnd() {
    transitionPending.reset();
    Transition(0);
    TransitionInterval(0);
}

void Ex_Label::Measure() {
    if (!Handle()) return;

    // Several lines break only where the text breaks them. One line is measured whole, however
    // narrow the label: the width then tells whether the text fits.
    const Gdiplus::Graphics& surface = Ex_ElementGraphics();
    const RectF layout = multiLine ? RectF{} : RectF{0, 0, 0, Ex_FontHeight(surface, Font())};
    const RectF bounds = Ex_MeasureString(surface, TextW(), Font(), StringFormat().Format(), layout)
                             .value_or(RectF{});
    textWidth = Round(bounds.width);
    textHeight = Round(bounds.height);
}

void Ex_Label::Paint() {
    // The transition is the element's now, for this painting alone.
    if (transitionPending) Transition(*std::exchange(transitionPending, std::nullopt));

    const auto paint = Ex_BeginPaint(*this);
    if (!paint) return;
    Ex_DrawBorder(paint->graphics, paint->area, borderStyle);
    Ex_FillGradient(paint->graphics, paint->area, gradientColor1, gradientColor2, gradientMode);
    if (text) PaintText(*paint, *text);
    Ex_EndPaint(*this, *paint);
}

void Ex_Label::PaintText(const Ex_PaintContext& paint, const std::wstring& shown) {
    RectF layout = TextRect(paint.area);
    AdjustTextRect(layout);

    Ex_SetClipRect(paint.graphics, Inset(paint.area, kPadding));
    Ex_DrawText(paint.graphics, layout, shown, CurrentStyle());
    Ex_ResetClip(paint.graphics);
    DrawFocusCue(*this, paint, paint.area);
}

RectF Ex_Label::TextRect(const RectF& area) const {
    const RectF room = Inset(area, kPadding);
    if (multiLine) {
        // One line more than fits, so that the last is cut off rather than left out.
        const float lineHeight = Ex_FontHeight(Ex_ElementGraphics(), Font()) + 3;
        return {room.x, room.y, room.width, area.height + lineHeight};
    }
    const float top = room.y + LineOffset(verticalAlign, room.height, textHeight);
    return Trunc({room.x, top, room.width, ToFloat(textHeight)});
}
