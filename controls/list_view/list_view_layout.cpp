// Where the parts and items of a list view lie, and its scrolling.
#include "controls/list_view/list_view.h"

#include <algorithm>

namespace {

constexpr int kBorderWidth = Ex_ListView::kBorderWidth;
constexpr int kBarThickness = Ex_ScrollBar::kThickness;
constexpr int kHorizontalLineStep = 5;
// A bar ends a pixel short of its area at either end.
constexpr int kBarShortfall = 2;
// Room after the last column, so that it can be scrolled clear of the vertical bar.
constexpr int kTrailingRoom = kBarThickness + kBarShortfall;

constexpr int kTextPadding = 3;
constexpr int kIconPadding = 6;
constexpr int kIconCellPadding = 8;
constexpr int kIconCellExtraWidth = 20;

// What a report cell keeps free on each side, clear of the grid lines.
constexpr int kCellLeft = 1;
constexpr int kCellTop = 1;
constexpr int kCellRight = 2;
constexpr int kCellBottom = 1;
constexpr int kCheckBoxGap = 1;  // between the check box and the rest of the first cell

RectI Indent(const RectI& area, int by) {
    return Ex_AdjustRect(area, by, 0, -by);
}

int HeaderHeight(int lineHeight, int iconHeight) {
    return std::max(lineHeight, iconHeight) + kIconPadding;
}

int RowHeight(ListViewKind view, int lineHeight, int iconHeight) {
    if (view == ListViewKind::Icon) return lineHeight + iconHeight + kIconCellPadding;
    return lineHeight <= iconHeight ? iconHeight + kIconPadding : lineHeight + kTextPadding;
}

void ShowRange(Ex_ScrollBar& bar, int range, int position) {
    const bool needed = range > 0;
    if (needed && bar.Maximum() != range) bar.Maximum(range);
    bar.Position(position);
    bar.Visible(needed);
}

}  // namespace

Size Ex_ListView::IconSize(HIMAGELIST imageList) {
    Size size;
    if (imageList) ImageList_GetIconSize(imageList, &size.width, &size.height);
    return size;
}

void Ex_ListView::Layout() {
    const int lineHeight = Trunc(Ex_FontHeight(Ex_ElementGraphics(), font)) + kTextPadding;
    const int headerHeight =
        headerHidden ? 0 : HeaderHeight(lineHeight, IconSize(headerImageList).height);
    innerRect = Inset(Trunc(LocalRect()), kBorderWidth);
    headerRect = {innerRect.x, innerRect.y, innerRect.width, headerHeight};
    listRect = Ex_AdjustRect(innerRect, 0, headerHeight, 0, -headerHeight);

    rowHeight = RowHeight(view, lineHeight, IconSize(itemImageList).height);
    cellWidth = rowHeight + kIconCellExtraWidth;
    OnLayout(innerRect, headerRect, listRect);

    FitContent();
    itemsRect = ItemsArea();
}

int Ex_ListView::ColumnsWidth() const {
    int width = 0;
    for (const Ex_ListColumn& column : columns) width += column.width;
    return width;
}

// The columns or cells get the width beside the vertical bar where the rows call for it, and the
// rows the height above a horizontal bar where the columns do.
void Ex_ListView::FitContent() {
    FitContentInto(listRect.width);
    if (contentHeight > ItemsArea().height) FitContentInto(listRect.width - kBarThickness);
}

void Ex_ListView::FitContentInto(int width) {
    itemsPerRow = view == ListViewKind::Icon ? std::max(width / cellWidth, 1) : 1;
    UpdateContentHeight();
    const int needed = view == ListViewKind::Report ? ColumnsWidth() : 0;
    contentWidth = needed > width ? needed + kTrailingRoom : listRect.width;
}

void Ex_ListView::UpdateContentHeight() {
    contentHeight = (ItemCount() + itemsPerRow - 1) / itemsPerRow * rowHeight;
}

// The list's area without the scroll bars that the content calls for.
RectI Ex_ListView::ItemsArea() const {
    RectI area = listRect;
    if (contentWidth > area.width) area.height -= kBarThickness;
    if (contentHeight > area.height) area.width -= kBarThickness;
    return area;
}

// The first item of the row at that height of the content.
int Ex_ListView::ItemAtY(int y) const {
    return std::max(y, 0) / rowHeight * itemsPerRow + 1;
}

RectI Ex_ListView::ItemRect(int item) const {
    const int y = (item - 1) / itemsPerRow * rowHeight + scrollY;
    switch (view) {
        case ListViewKind::Report: return {0, y, contentWidth, rowHeight};
        case ListViewKind::List: return {0, y, itemsRect.width, rowHeight};
        case ListViewKind::Icon:
            return {(item - 1) % itemsPerRow * cellWidth, y, cellWidth, rowHeight};
    }
    return {};
}

RectI Ex_ListView::CellArea(int x, int width, const RectI& row) {
    return {x + kCellLeft, row.y + kCellTop, width - kCellLeft - kCellRight,
            row.height - kCellTop - kCellBottom};
}

RectI Ex_ListView::FirstCellArea(const Ex_ListItem& item, const RectI& row) const {
    const RectI area = CellArea(0, columns.front().width, row);
    return Indent(area, item.indent * IconSize(itemImageList).width);
}

// Vertically centred at the start of the first cell.
RectI Ex_ListView::CheckBoxIn(const RectI& firstCell) {
    const int y = (2 * firstCell.y + firstCell.height - kCheckBoxSize) / 2;
    return {firstCell.x, y, kCheckBoxSize, kCheckBoxSize};
}

RectI Ex_ListView::BesideCheckBox(const RectI& firstCell) {
    return Indent(firstCell, kCheckBoxSize + kCheckBoxGap);
}

std::optional<RectI> Ex_ListView::CheckBoxRect(int item) const {
    const Ex_ListItem* record = ItemAt(items, item);
    if (!record || !checkBoxes || columns.empty() || columns.front().width <= 0) return {};
    return CheckBoxIn(FirstCellArea(*record, ItemRect(item)));
}

void Ex_ListView::FindVisibleItems() {
    firstVisible = ItemAtY(-scrollY);
    lastVisible = ItemAtY(-scrollY + itemsRect.height - 1) + itemsPerRow - 1;
}

void Ex_ListView::CreateScrollBars() {
    const RectI corner{Left(), Top(), kBarThickness, kBarThickness};
    hScrollBar.Create(*this, corner,
                      {.lineStep = kHorizontalLineStep, .focusable = false, .visible = false});
    vScrollBar.Create(*this, corner,
                      {.orientation = Orientation::Vertical, .focusable = false, .visible = false});
    hScrollBar.SetChangedHandler([this](Ex_Element*, int position) { OnHScroll(position); });
    vScrollBar.SetChangedHandler([this](Ex_Element*, int position) { OnVScroll(position); });
}

void Ex_ListView::PlaceScrollBars() {
    const RectI area = Ex_AdjustRect(listRect, Left(), Top());
    hScrollBar.MoveTo(
        {area.x + 1, area.Bottom() - kBarThickness, itemsRect.width - kBarShortfall, kBarThickness},
        false);
    vScrollBar.MoveTo(
        {area.Right() - kBarThickness, area.y + 1, kBarThickness, area.height - kBarShortfall},
        false);
}

// A thread's queue holds only 10,000 posted messages, and one update serves every change so far.
void Ex_ListView::PostScrollUpdate() {
    if (!scrollUpdatePosted) scrollUpdatePosted = PostMsg(EXM_LV_UPDATESCROLL);
}

// The greatest scroll positions.
Point Ex_ListView::ScrollRange() const {
    const bool tooWide = contentWidth > listRect.width;
    return {tooWide ? contentWidth - itemsRect.width - kBarShortfall : 0,
            std::max(contentHeight - itemsRect.height, 0)};
}

// Fits the bars to the content. True when that has moved the rows or changed their area.
bool Ex_ListView::UpdateScrollBars() {
    scrollUpdatePosted = false;
    const int widthBefore = contentWidth;
    FitContent();
    const bool resized = itemsRect != ItemsArea();
    itemsRect = ItemsArea();
    if (resized) PlaceScrollBars();
    if (contentWidth != widthBefore) RenderHeader();

    const Point before{scrollX, scrollY};
    const Point range = ScrollRange();
    scrollX = std::max(scrollX, -range.x);
    scrollY = std::max(scrollY, -range.y);
    ShowRange(hScrollBar, range.x, -scrollX);
    ShowRange(vScrollBar, range.y, -scrollY);
    return resized || before != Point{scrollX, scrollY};
}

bool Ex_ListView::EnsureVisible(int item) {
    if (!IsValidIndex(item)) return false;

    // The bar must have its range before it is moved.
    if (scrollUpdatePosted) SendMsg(EXM_LV_UPDATESCROLL);
    if (IsInView(item)) return true;

    const int row = view == ListViewKind::Icon ? item / itemsPerRow + 1 : item;
    SendMsg(EXM_LV_SCROLLTO, 0, std::clamp(row * rowHeight - itemsRect.height, 0, ScrollRange().y));
    return true;
}

void Ex_ListView::ScrollTo(int position) {
    position = std::clamp(position, 0, ScrollRange().y);
    // The bar is shown along with the rows.
    vScrollBar.LockRedraw();
    vScrollBar.Position(position);
    vScrollBar.UnlockRedraw();
    OnVScroll(position);
}

void Ex_ListView::OnHScroll(int position) {
    scrollX = -position;
    Paint();
}

void Ex_ListView::OnVScroll(int position) {
    scrollY = -position;
    RenderAndPaint();
}
