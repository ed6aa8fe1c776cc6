// The caret that is seen is a line in the window's back buffer, which the next painting of the box
// wipes out; it leaves out what other elements cover. The system's caret stays hidden, and only
// tells the input method where to appear.
#include "controls/edit/edit.h"

#include "engine/tree/compositor.h"
#include "engine/window/window.h"

namespace {

constexpr Argb kCaretColor = Black(230);
constexpr int kCaretWidth = 1;

// The thread has a single system caret, and this is the box that made it last.
const Ex_Edit* systemCaretOwner = nullptr;

bool IsSeen(const Ex_Element* element) {
    return !element || (element->Visible() && IsSeen(element->Parent()));
}

// Leaves the graphics drawing only where the element itself is seen in the area: within every
// element that holds it, and under none of those that are drawn after it. These are its children
// and the later siblings of it and of each that holds it, and each of them holds its own children.
void ClipToSeenPart(Gdiplus::Graphics& graphics, const Ex_Element& element, const RectF& area) {
    const auto excludeFrom = [&graphics](const Ex_Element* first) {
        for (const Ex_Element* later = first; later; later = later->NextSibling()) {
            if (later->Visible()) graphics.ExcludeClip(Gdiplus::RectF(later->Rect()));
        }
    };
    graphics.SetClip(Gdiplus::RectF(area));
    excludeFrom(element.FirstChild());
    for (const Ex_Element* held = &element; held; held = held->Parent()) {
        excludeFrom(held->NextSibling());
        if (held->Parent()) graphics.IntersectClip(Gdiplus::RectF(held->Parent()->Rect()));
    }
}

}  // namespace

// In text coordinates. The caret stands at the right edge of this box.
RectF Ex_Edit::BoxBeforeCaret(EditPosition position) const {
    const RectF lineRect = lines.LineRect(position.line);
    if (position.index == 0) return {lineRect.x, lineRect.y, kCaretWidth, lineRect.height};

    const int before = position.index - 1;
    TypesetLine typeset = Typeset(position.line, lineRect);
    if (const RectF box = typeset.MeasuredBox(before); box.height > 0) return box;

    // A blank at the end of a line may have no place until something follows it.
    typeset.text += L' ';
    const RectF box = typeset.CharBox(before);
    return box.width > 0 ? Ex_AdjustRect(box, -lines.CharWidth() / 2, 0) : box;
}

RectI Ex_Edit::CaretBox(EditPosition position) const {
    const RectF before = BoxBeforeCaret(position);
    return {Trunc(before.Right()) + scrollX + viewRect.x,
            Trunc(before.y) + scrollY + viewRect.y - kCaretRise, kCaretWidth,
            lines.LineHeight() + (multiLine ? 1 : 0)};
}

// Where a caret at the position shows, once the scroll offsets are within their limits and, on
// request, bring it into view. When scrolling down, `margin` more pixels are brought along.
RectI Ex_Edit::CaretRect(EditPosition position, bool scroll, int margin) {
    if (scroll) ScrollIntoView(CaretBox(position), margin);
    LimitScrolling();
    return CaretBox(position);
}

void Ex_Edit::UpdateCaretRect(bool scroll, int margin) {
    oldCaretRect = caretRect = CaretRect(Caret(), scroll, margin);
}

// How every edit and every move of the caret ends.
void Ex_Edit::ShowCaretMove(int margin) {
    UpdateCaretRect(true, margin);
    Paint();
    DrawCaret(HasFocus(), true);
}

// On creation a box makes the caret only where no box that has the focus holds it, since that
// box's input method follows it and nothing would give it back.
void Ex_Edit::CreateSystemCaretUnlessTaken() {
    const Ex_Window* host = systemCaretOwner ? systemCaretOwner->Host() : nullptr;
    if (host && host->Focus() == systemCaretOwner) return;
    CreateSystemCaret();
}

// A thread has one system caret, so each box makes it anew when it gets the focus.
void Ex_Edit::CreateSystemCaret() {
    if (!CreateCaret(Hwnd(), nullptr, kCaretWidth, RowHeight())) return;
    systemCaretOwner = this;
    // Hidden twice over: Wine shows it once along with its window, and would then keep a timer
    // running to blink it.
    HideCaret(Hwnd());
}

// Once another box has made the caret anew, it is no longer this box's to destroy.
void Ex_Edit::DestroySystemCaret() {
    if (systemCaretOwner != this) return;
    systemCaretOwner = nullptr;
    DestroyCaret();
}

bool Ex_Edit::CanDrawCaret() const {
    return Host() && !Host()->Busy() && IsSeen(this) &&
           Ex_PointInRect(viewRect, {caretRect.x, caretRect.y + kCaretRise}) &&
           caretRect.Bottom() <= viewRect.Bottom();
}

// `placed` says that the caret has just been put here, and is not merely blinking.
void Ex_Edit::DrawCaret(bool show, bool placed) {
    if (!CanDrawCaret()) return;

    const RectI column = Ex_AdjustRect(caretRect, Left(), Top());
    caretShown = show;
    if (!show) return Ex_RepaintArea(*Host(), column);

    if (placed) {
        SetCaretPos(column.x, column.y);
        StartTimer(kBlinkMilliseconds);  // anew, so that a moving caret never blinks
    }
    const RectF line = column;
    Gdiplus::Graphics& graphics = Host()->Ex_WindowGraphics();
    const Gdiplus::GraphicsState outside = graphics.Save();
    ClipToSeenPart(graphics, *this, line);
    Ex_DrawLine(graphics, kCaretColor, {line.x, line.y + 1}, {line.x, line.Bottom() - 1});
    graphics.Restore(outside);
    if (Host()->IsLayered()) {
        SendMessageW(Hwnd(), EXM_PRESENT, 0, 0);
    } else {
        Ex_PresentRect(*Host(), column);
    }
}
