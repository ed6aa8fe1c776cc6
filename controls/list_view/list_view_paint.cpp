// The three bitmaps of a list view, and how the element's own is put together from them.
#include "controls/list_view/list_view.h"

#include "base/code_page.h"
#include "base/handles.h"
#include "engine/drawing/clip.h"
#include "engine/drawing/icon.h"
#include "engine/window/window.h"
#include "resources/resource_ids.h"

namespace {

constexpr Argb kLineColor = Black(51);
constexpr Argb kBorderHighlight = White(51);
constexpr Argb kHeaderTop = White(204);
constexpr Argb kHeaderBottom = White(153);
// Opacity out of 255: the host's colour covers a hot row by a fifth and a selected one by two
// fifths.
constexpr int kHotAlpha = 51;
constexpr int kSelectedAlpha = 102;

// A header title keeps a pixel from the separator before it, and clear of the rule under it.
constexpr int kTitleLeft = 1;
constexpr int kTitleTop = 1;
constexpr int kTitleBottom = 2;
// The separators end short of the header's top and of its rule.
constexpr int kSeparatorTop = 2;
constexpr int kSeparatorBottom = 3;
constexpr int kRuleAboveBottom = 2;  // the line under the titles

// Taken off every side, so the fills of two neighbouring cells stay two pixels apart.
constexpr int kIconCellMargin = 1;
// Where an icon and its text go in a cell, and the room between them.
constexpr Point kReportTextOffset{1, 0};
constexpr Point kIconViewTextOffset{0, 3};
constexpr Point kListTextOffset{2, 0};
constexpr int kIconTextGap = 2;
// In the icon and list views the text starts this much further left, and has the cell's width.
constexpr int kSingleCellTextShift = 2;

// Four cells side by side: clear, clear and highlighted, ticked, ticked and highlighted.
Gdiplus::Bitmap* Ex_CheckBoxSprite() {
    return SharedPicture(IDR_CHECK_BOXES);
}

void DrawCheckBox(Gdiplus::Graphics& target, const RectI& box, bool ticked) {
    constexpr int kTickedCell = 2;
    // The cells are as wide as the box, so for a box 16 wide the ticked one starts at x 32. The
    // highlighted cells are not used here.
    const RectI cell{ticked ? kTickedCell * box.width : 0, 0, box.width, box.height};
    Ex_DrawImagePart(target, Ex_CheckBoxSprite(), box, cell);
}

COLORREF Ex_HostBackColor(const Ex_Element& element) {
    return element.Host()->BkColor();
}

// A colour of 0 counts as not set, so fully transparent black cannot be chosen.
Argb Either(Argb chosen, Argb fallback) {
    return chosen ? chosen : fallback;
}

// Leaves the bitmap transparent and of that size, or null for a size without pixels.
void Renew(BitmapPtr& bitmap, Size size) {
    if (bitmap && ImageSize(bitmap.get()) == size) {
        // The renderers draw over a clear bitmap; without this the previous picture would show
        // through translucent fills and smooth edges. Reusing the bitmap saves a new one at each
        // scroll step.
        Gdiplus::Graphics(bitmap.get()).Clear(Argb{});
    } else {
        bitmap = NewBitmap(size);
    }
}

void DrawRule(Gdiplus::Graphics& target, Point from, Point to) {
    Ex_DrawLine(target, kLineColor, {ToFloat(from.x), ToFloat(from.y)},
                {ToFloat(to.x), ToFloat(to.y)});
}

BitmapPtr IconOf(HIMAGELIST imageList, int index) {
    // A negative index is how an item or column says it has no icon.
    if (!imageList || index < 0) return nullptr;
    const UniqueIcon icon(ImageList_GetIcon(imageList, index, ILD_NORMAL));
    return Ex_IconToBitmap(icon.get());
}

bool Includes(GridLines lines, GridLines kind) {
    return lines == kind || lines == GridLines::Both;
}

}  // namespace

// Covers the whole element in its own coordinates, so Paint and RedrawItem can copy any part of it
// to the same place.
void Ex_ListView::RenderBackground() {
    Renew(bkBitmap, {Width(), Height()});
    if (!bkBitmap) return;

    Gdiplus::Graphics target(bkBitmap.get());
    // Without a colour the bitmap stays transparent.
    if (backColor) target.Clear(backColor);
    Ex_DrawBorder(target, LocalRect(), borderColor);
    if (!borderColor.Style()) Ex_DrawBorder(target, Inset(LocalRect(), 1), kBorderHighlight);
}

void Ex_ListView::RenderHeader() {
    // The header also spans the vertical bar, so it shows that much more than the rows do.
    const Size size{contentWidth + Ex_ScrollBar::kThickness, headerRect.height};
    Renew(headerBitmap, size);
    // A hidden header has height 0, which leaves no bitmap here and makes Paint skip the header.
    if (!headerBitmap) return;

    Gdiplus::Graphics target(headerBitmap.get());
    Ex_FillGradient(target, AtOrigin(size), kHeaderTop, kHeaderBottom);
    DrawColumnTitles(target);
    const int ruleY = size.height - kRuleAboveBottom;
    DrawRule(target, {0, ruleY}, {size.width, ruleY});
}

void Ex_ListView::DrawColumnTitles(Gdiplus::Graphics& target) const {
    target.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAliasGridFit);
    const Argb color = Either(headerTextColor, kDefaultTextColor);
    int x = 0;
    for (const Ex_ListColumn& column : columns) {
        const RectI area{x + kTitleLeft, kTitleTop, column.width - kTitleLeft,
                         headerRect.height - kTitleTop - kTitleBottom};
        // Moved on before the skip, so x is now the column's right edge. With widths 100 and 50
        // the separators stand at 99 and 149, and the second title starts at 101.
        x += column.width;
        if (column.width <= 0) continue;

        DrawCell(target, {headerImageList, column.icon, column.title, column.alignment, color},
                 area);
        DrawRule(target, {x - 1, area.y + kSeparatorTop},
                 {x - 1, area.Bottom() - kSeparatorBottom});
    }
}

void Ex_ListView::RenderItems() {
    // Runs even while the list is hidden, because hit testing and the redraw methods rely on
    // firstVisible and lastVisible.
    FindVisibleItems();
    if (!Visible()) return;
    // As wide as the whole content but only as high as the list. Scrolling sideways therefore
    // needs no more than Paint, while scrolling up or down has to render the rows again.
    Renew(itemsBitmap, {contentWidth, listRect.height});
    if (!itemsBitmap) return;

    Gdiplus::Graphics target(itemsBitmap.get());
    UseSmoothDrawing(target);
    // The range may run past the last item; DrawItem leaves those places blank.
    for (int item = firstVisible; item <= lastVisible; ++item) DrawItem(target, item);
}

void Ex_ListView::Paint() {
    if (!Visible()) return;
    const auto paint = Ex_BeginPaint(*this);
    if (!paint) return;

    Gdiplus::Graphics& target = paint->graphics;
    if (headerBitmap) {
        Ex_SetClipRect(target, Ex_AdjustRect(headerRect, 0, 0, -1, -1));
        // scrollX is zero or negative and moves the header left in step with the rows.
        Ex_DrawImageAt(target, headerBitmap.get(), Ex_AdjustRect(headerRect, scrollX, 0));
        // Xor with the header's clip leaves the area without the header, so the background is not
        // drawn over the titles.
        Ex_SetClipRect(target, paint->area, Gdiplus::CombineModeXor);
    }
    Ex_DrawImageAt(target, bkBitmap.get(), paint->area);
    // The rows need the clip gone before they go on top.
    Ex_ResetClip(target);
    ComposeRows(target, itemsRect);
    Ex_EndPaint(*this, *paint);
}

// For changes that alter the rows' bitmap, such as a vertical scroll or a new range selection.
// Paint alone would show the old rows.
void Ex_ListView::RenderAndPaint() {
    RenderItems();
    Paint();
}

void Ex_ListView::ComposeRows(Gdiplus::Graphics& target, const RectI& area) const {
    if (area.width <= 0 || area.height <= 0) return;
    // Turns a place in the element into one in the rows' bitmap. With the list at x 1 and scrollX
    // -30, x 1 reads from 30. The vertical scroll is left out, as ItemRect has already put it into
    // the bitmap.
    const RectI source = Ex_AdjustRect(area, -listRect.x - scrollX, -listRect.y);
    Ex_DrawImagePart(target, itemsBitmap.get(), area, source);
}

// Draws and shows a single item, or the blank where one would be. False when it is out of view.
bool Ex_ListView::RedrawItem(int item) {
    if (!IsInView(item)) return false;
    // The answer concerns the row's place, not the drawing, so a hidden list still answers true.
    if (!Visible() || !itemsBitmap) return true;

    const RectI place = ItemRect(item);
    {
        Gdiplus::Graphics rows(itemsBitmap.get());
        UseSmoothDrawing(rows);
        // DrawItem needs a blank place: text and translucent edges would otherwise build up with
        // each redraw. It also wipes the row when the item no longer exists.
        ClipAndClear(rows, place);
        DrawItem(rows, item);
        DrawFocusFrame(rows, item);
    }

    // ItemRect counts from the list's corner, so the place is moved there, then cut to the rows'
    // area to keep it off the scroll bars.
    const RectI area = Intersection(Ex_AdjustRect(place, listRect.x, listRect.y), itemsRect);
    // Begun without presenting, so that no transition starts from a single row.
    auto paint = Ex_BeginPaint(*this, area, false);
    if (!paint) return true;
    paint->present = true;
    ClipAndClear(paint->graphics, area);
    // The paint area was cleared, so background and row are laid down again in the same order as
    // in Paint.
    Ex_DrawImagePart(paint->graphics, bkBitmap.get(), area, area);
    ComposeRows(paint->graphics, area);
    Ex_ResetClip(paint->graphics);
    Ex_EndPaint(*this, *paint);
    return true;
}

bool Ex_ListView::RedrawFrom(int item) {
    if (!IsInView(item)) return false;
    // Goes on to lastVisible even past the last item, which blanks the rows left over after a
    // deletion.
    for (; item <= lastVisible; ++item) RedrawItem(item);
    return true;
}

// Draws over a place that is blank.
void Ex_ListView::DrawItem(Gdiplus::Graphics& target, int index) {
    const Ex_ListItem* item = ItemAt(items, index);
    if (!item) return;

    const RectI place = ItemRect(index);
    const RectI area = view == ListViewKind::Icon ? Inset(place, kIconCellMargin) : place;
    // Keeps Clear, which would otherwise fill the whole bitmap, and long texts inside this item's
    // place.
    Ex_SetClipRect(target, area);
    // Clear replaces pixels rather than blending, so a translucent fill is stored as it is and
    // mixes with the background only when the rows are painted over it. A fill of 0 leaves the
    // place transparent.
    if (const Argb fill = FillOf(*item)) target.Clear(fill);

    if (view == ListViewKind::Report) {
        DrawReportRow(target, *item, area);
    } else {
        DrawSingleCell(target, *item, area);
    }
    if (view != ListViewKind::Icon) DrawGridLines(target, area);
}

void Ex_ListView::DrawReportRow(Gdiplus::Graphics& target, const Ex_ListItem& item,
                                const RectI& row) const {
    int x = 0;
    for (std::size_t index = 0; index < columns.size(); ++index) {
        const Ex_ListColumn& column = columns[index];
        RectI area = index == 0 ? FirstCellArea(item, row) : CellArea(x, column.width, row);
        x += column.width;
        if (column.width <= 0) continue;

        if (index == 0 && checkBoxes) {
            // CheckBoxRect builds on the same FirstCellArea and CheckBoxIn, so a click is tested
            // where the box is drawn. Change the placing there, not here.
            DrawCheckBox(target, CheckBoxIn(area), item.checkState);
            area = BesideCheckBox(area);
        }
        DrawCell(target,
                 {itemImageList, item.icons[index], item.texts[index], column.alignment,
                  TextColorOf(item)},
                 area);
    }
}

// Shows the first column's icon and text across the whole place, whatever that column's width;
// further columns do not appear in these views.
void Ex_ListView::DrawSingleCell(Gdiplus::Graphics& target, const Ex_ListItem& item,
                                 const RectI& place) const {
    if (columns.empty()) return;
    DrawCell(target,
             {itemImageList, item.icons.front(), item.texts.front(), columns.front().alignment,
              TextColorOf(item)},
             place);
}

IconTextOptions Ex_ListView::CellArrangement() const {
    switch (view) {
        case ListViewKind::Report: return {iconLayout, kReportTextOffset};
        case ListViewKind::Icon: return {iconLayout, kIconViewTextOffset, kIconTextGap};
        case ListViewKind::List: return {iconLayout, kListTextOffset, kIconTextGap};
    }
    return {};
}

// Draws header titles as well as item cells. The icon and the measured text are arranged together
// first, so each gets its place relative to the other.
void Ex_ListView::DrawCell(Gdiplus::Graphics& target, const Cell& cell, const RectI& area) const {
    Gdiplus::StringFormat* format = stringFormat.Format();
    const BitmapPtr icon = IconOf(cell.imageList, cell.icon);
    const std::wstring text = Ex_AnsiToWide(cell.text);
    const auto measured = Ex_MeasureRange(target, text, font, format, {0, CountOf(text)}, area);
    IconTextLayout layout = Ex_LayoutIconText(ImageSize(icon.get()), measured.value_or(RectF{}),
                                              area, CellArrangement());
    if (icon) Ex_DrawImageAt(target, icon.get(), layout.icon);

    if (view != ListViewKind::Report) {
        layout.text = {layout.text.x - kSingleCellTextShift, layout.text.y, area.width,
                       layout.text.height};
    }
    // To GDI+, no width would mean no limit.
    if (text.empty() || layout.text.width <= 0) return;
    // The format is shared by all cells, so the alignment is set anew before each text; otherwise
    // that of the cell before would remain.
    Ex_FormatAlignment(format, cell.alignment);
    Ex_DrawText(target, layout.text, text, {font, format, cell.color});
}

void Ex_ListView::DrawGridLines(Gdiplus::Graphics& target, const RectI& row) const {
    if (view == ListViewKind::Report && Includes(gridLines, GridLines::Columns)) {
        int x = 0;
        for (const Ex_ListColumn& column : columns) {
            if (column.width <= 0) continue;
            // Lines stand on the last pixel of a column: widths 80, 0 and 60 give lines at 79 and
            // 139, and none for the empty column.
            x += column.width;
            DrawRule(target, {x - 1, row.y}, {x - 1, row.Bottom()});
        }
    }
    if (Includes(gridLines, GridLines::Rows)) {
        DrawRule(target, {row.x, row.Bottom() - 1}, {row.Right(), row.Bottom() - 1});
    }
}

// Uses up the window's focus cue: the frame is gone when the row is next drawn.
void Ex_ListView::DrawFocusFrame(Gdiplus::Graphics& target, int item) const {
    if (Host()->Ex_FocusCueElement() != this || item != currentItem || !IsSelected(item)) return;

    RectI frame = ItemRect(item);
    // A report row is as wide as the content, which can include spare room after the last column;
    // the frame ends with the columns.
    if (view == ListViewKind::Report) frame.width = ColumnsWidth();
    // DrawItem has left its own clip behind.
    Ex_ResetClip(target);
    Ex_DrawBorder(target, frame, BorderStyle::Dashed);
    Host()->ClearFocusCue();
}

// A colour set for the list wins over the tint made from the host's background. Normal items
// answer 0, which DrawItem takes as no fill.
Argb Ex_ListView::FillOf(const Ex_ListItem& item) const {
    const COLORREF tint = Ex_HostBackColor(*this);
    switch (item.state) {
        case ListItemState::Hot: return Either(hotBackColor, Ex_ColorToArgb(tint, kHotAlpha));
        case ListItemState::Selected:
            return Either(selectedBackColor, Ex_ColorToArgb(tint, kSelectedAlpha));
        default: return {};
    }
}

// The list's hot and selected colours override the item's own only where they are set.
Argb Ex_ListView::TextColorOf(const Ex_ListItem& item) const {
    switch (item.state) {
        case ListItemState::Hot: return Either(hotTextColor, item.textColor);
        case ListItemState::Selected: return Either(selectedTextColor, item.textColor);
        default: return item.textColor;
    }
}
