// The scroll offsets, the two bars and the wheel.
#include "controls/edit/edit.h"

#include <algorithm>

namespace {

constexpr int kThickness = Ex_ScrollBar::kThickness;
constexpr int kLinesPerNotch = 3;

// How far the text has to move for the caret to be in the area. Where the area has room for it, the
// text moves at least a line, and a further `margin` when it moves up.
int VerticalShift(const RectI& caret, const RectI& area, int margin) {
    const int toTop = area.y - caret.y;
    const int toBottom = area.Bottom() - caret.Bottom();
    if (toTop > 0) return std::max(toTop, std::min(caret.height - caret.y, toBottom));
    if (toBottom < 0) return std::max(toTop, std::min(-caret.height - margin, toBottom));
    return 0;
}

// Going back, a fifth of the view shows what comes before the caret.
int HorizontalShift(const RectI& caret, const RectI& view) {
    if (caret.x >= view.Right()) return view.width - caret.x;
    if (caret.x < view.x) return view.x - caret.x + view.width / 5;
    return 0;
}

int LimitedOffset(int offset, int content, int view) {
    return std::min(std::max(offset, view - content), 0);
}

}  // namespace

void Ex_Edit::CreateScrollBars() {
    const auto create = [this](Ex_ScrollBar& bar, Orientation orientation, bool shown) {
        bar.Create(*this, {}, {.orientation = orientation, .focusable = false, .visible = shown});
        bar.TransitionInterval(0);
    };
    create(vScrollBar, Orientation::Vertical, HasBar(EditScrollBars::Vertical));
    create(hScrollBar, Orientation::Horizontal, HasBar(EditScrollBars::Horizontal));
    vScrollBar.SetChangedHandler([this](Ex_Element*, int position) { OnVScroll(position); });
    hScrollBar.SetChangedHandler([this](Ex_Element*, int position) { OnHScroll(position); });
}

// Takes their strips from the view. With both bars, the corner between them stays empty.
void Ex_Edit::LayoutScrollBars() {
    const bool vertical = HasBar(EditScrollBars::Vertical);
    const bool horizontal = HasBar(EditScrollBars::Horizontal);
    if (vertical) viewRect.width -= kThickness;
    if (horizontal) viewRect.height -= kThickness;

    const RectI view = Ex_AdjustRect(viewRect, Left(), Top());
    if (vertical) vScrollBar.MoveTo({view.Right(), view.y, kThickness, view.height}, false);
    if (horizontal) hScrollBar.MoveTo({view.x, view.Bottom(), view.width, kThickness}, false);
}

void Ex_Edit::SetScrollRanges() {
    if (HasBar(EditScrollBars::Vertical)) {
        vScrollBar.Maximum(lines.TotalHeight() - viewRect.height);
        vScrollBar.LineStep(lines.LineHeight());
    }
    if (HasBar(EditScrollBars::Horizontal)) hScrollBar.Maximum(lines.MaxWidth() - viewRect.width);
}

void Ex_Edit::SetScrollBarAlpha(int value) {
    if (HasBar(EditScrollBars::Vertical)) vScrollBar.Alpha(value);
    if (HasBar(EditScrollBars::Horizontal)) hScrollBar.Alpha(value);
}

void Ex_Edit::ScrollIntoView(const RectI& caret, int margin) {
    scrollY += VerticalShift(caret, Ex_AdjustRect(viewRect, 0, -kCaretRise), margin);
    scrollX += HorizontalShift(caret, viewRect);
}

void Ex_Edit::ScrollToEnd() {
    scrollY = viewRect.Bottom() - lines.TotalHeight();
}

// Keeps the view on the text, and the bars in step with it.
void Ex_Edit::LimitScrolling() {
    scrollY = LimitedOffset(scrollY, lines.TotalHeight(), viewRect.height);
    scrollX = LimitedOffset(scrollX, lines.MaxWidth(), viewRect.width);
    if (HasBar(EditScrollBars::Vertical)) vScrollBar.Position(-scrollY);
    if (HasBar(EditScrollBars::Horizontal)) hScrollBar.Position(-scrollX);
}

void Ex_Edit::OnVScroll(int position) {
    caretRect.y -= position + scrollY;
    scrollY = -position;
    Paint();
}

void Ex_Edit::OnHScroll(int position) {
    caretRect.x -= position + scrollX;
    scrollX = -position;
    Paint();
}

void Ex_Edit::OnMouseWheel(int delta) {
    if (!multiLine || vScrollBar.Maximum() < 1) return;

    const int step = kLinesPerNotch * lines.LineHeight();
    scrollY += delta > 0 ? step : -step;
    UpdateCaretRect(false);
    Paint();
}
