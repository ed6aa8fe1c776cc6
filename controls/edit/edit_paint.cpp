// The background, the text and the selection.
#include "controls/edit/edit.h"

#include <algorithm>

#include "engine/drawing/clip.h"

namespace {

constexpr int kInset = 2;
// A row of text takes this much more than its font's height.
constexpr int kRowPadding = 3;
constexpr Argb kSelectionColor = Ex_ColorToArgb(RGB(51, 153, 255));

}  // namespace

TypesetLine Ex_Edit::Typeset(int line, const RectF& layout) const {
    return {Ex_ElementGraphics(), lines.ShownText(line), font, stringFormat.Format(), layout};
}

void Ex_Edit::LayoutLines() {
    lines.Layout(Ex_ElementGraphics(), viewRect, font, stringFormat.Format(), scrollBars);
    SetScrollRanges();
}

void Ex_Edit::Paint(bool relayout) {
    const auto paint = Ex_BeginPaint(*this);
    if (!paint) return;
    Ex_FillRectSolid(paint->graphics, paint->area, backColor);
    Ex_DrawBorder(paint->graphics, paint->area, border);

    const RectI inner = InnerRect();
    textRect = Ex_AdjustRect(inner, 0, 1, 0, multiLine ? -1 : 0);
    viewRect = textRect;
    OnPaint(*paint, viewRect, relayout);
    LayoutScrollBars();
    if (relayout) LayoutLines();

    DrawLines(*paint);
    DrawFocusCue(*this, *paint, inner);
    Ex_EndPaint(*this, *paint);
}

int Ex_Edit::RowHeight() const {
    return Trunc(Ex_FontHeight(Ex_ElementGraphics(), font)) + kRowPadding;
}

RectI Ex_Edit::InnerRect() const {
    const RectI inner = Inset(Trunc(LocalRect()), kInset);
    if (multiLine) return inner;

    const int rowHeight = RowHeight();
    return {inner.x, inner.y + (inner.height - rowHeight) / 2, inner.width, rowHeight};
}

void Ex_Edit::DrawLines(const Ex_PaintContext& paint) {
    firstVisibleLine = LineAtY(-scrollY, firstVisibleLine);
    const int lastVisibleLine = LineAtY(viewRect.height - scrollY, firstVisibleLine);
    for (int line = firstVisibleLine; line <= lastVisibleLine; ++line) {
        DrawLine(line, lines.LineRect(line), paint);
    }
}

void Ex_Edit::DrawLine(int line, const RectF& lineRect, const Ex_PaintContext& paint) const {
    const RectF scrolled = Ex_ScrollRect(lineRect, scrollX, scrollY);
    TypesetLine typeset = Typeset(line, Ex_AdjustRect(scrolled, viewRect.x, viewRect.y));
    // Gives a selected empty line something to highlight.
    if (typeset.text.empty()) {
        typeset.text = L" ";
        typeset.layout.width = 0;
    }

    Ex_SetClipRect(paint.graphics, viewRect);
    typeset.Draw(*textBrush);
    if (const TextRange range = SelectedRange(line, CountOf(typeset.text)); range.count > 0) {
        DrawHighlight(typeset, range, lineRect.height > ToFloat(lines.LineHeight() + kRowPadding));
    }
    Ex_ResetClip(paint.graphics);
}

TextRange Ex_Edit::SelectedRange(int line, int length) const {
    const EditPosition first = std::max(std::min(Anchor(), Caret()), {line, 0});
    const EditPosition last = std::min(std::max(Anchor(), Caret()), {line, length});
    return first < last ? TextRange{first.index, last.index - first.index} : TextRange{};
}

// A little taller than the row, as far as that does not cut into the text above and below.
RectF Ex_Edit::HighlightBand(const RectF& row, bool wrapped) const {
    constexpr int kExtraHeight = 4;
    constexpr int kRiseOfSingleLine = 3;
    if (!multiLine) return Ex_AdjustRect(row, 0, -kRiseOfSingleLine, 0, kExtraHeight);

    const int leading = lines.LineHeight() - Round(Ex_FontHeight(Ex_ElementGraphics(), font));
    const int above = std::clamp(leading, 0, kExtraHeight / 2);
    const int below = wrapped ? std::min(above, 1) : above;
    return Ex_AdjustRect(row, 0, -above, 0, above + below);
}

// Covers the range, and draws the text again in white where it is covered.
void Ex_Edit::DrawHighlight(const TypesetLine& typeset, TextRange range, bool wrapped) const {
    Gdiplus::Region covered;
    covered.MakeEmpty();
    for (const RectF& row : typeset.Rows(range)) {
        const RectF band = HighlightBand(row, wrapped);
        Ex_FillRectSolid(typeset.graphics, band, kSelectionColor);
        Ex_DrawBorder(typeset.graphics, band, kSelectionColor);
        covered.Union(Gdiplus::RectF(band));
    }
    Ex_SetClipRegion(typeset.graphics, covered, Gdiplus::CombineModeIntersect);
    typeset.Draw(Ex_SolidBrush(White()));
}
