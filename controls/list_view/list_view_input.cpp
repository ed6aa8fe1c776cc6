// What the mouse does to a list view.
#include "controls/list_view/list_view.h"

#include <utility>

#include "engine/window/native_window.h"

namespace {

constexpr int kReportRowsPerNotch = 3;

}  // namespace

// False when the routine has destroyed the list or deleted the item.
bool Ex_ListView::RaiseEvent(const ListRoutine& routine, int item, bool checked) {
    // The routine may destroy this list, so the watch is taken before the call and tested before
    // IsValidIndex touches a member.
    const auto alive = Watch();
    Raise(routine, ListEvent{Parent(), this, item, checked});
    return alive && IsValidIndex(item);
}

ListHit Ex_ListView::HitTest(Point point) const {
    const Point local = ToLocal(point);
    if (!Ex_PointInRect(itemsRect, local)) return {};

    const Point inRows{local.x - itemsRect.x, local.y - itemsRect.y};
    ListHit hit;
    // ItemRect already contains the vertical scroll but not the horizontal one, so only the column
    // needs scrollX taken off: at scrollX -30, x 10 lies at 40 in the content.
    if (view == ListViewKind::Report) hit.column = ColumnAtX(inRows.x - scrollX);
    for (int item = firstVisible; item <= lastVisible && IsValidIndex(item); ++item) {
        if (Ex_PointInRect(ItemRect(item), inRows)) {
            hit.item = item;
            break;
        }
    }
    return hit;
}

// Beyond the last column it answers the first.
int Ex_ListView::ColumnAtX(int x) const {
    int start = 0;
    for (int column = 1; column <= ColumnCount(); ++column) {
        const int end = start + ColumnWidth(column);
        // Both ends count, so a shared edge belongs to the left column: with widths 100 and 50, x
        // 100 answers 1 and x 101 answers 2.
        if (x >= start && x <= end) return column;
        start = end;
    }
    return 1;
}

bool Ex_ListView::IsOnCheckBox(int item, Point point) const {
    const std::optional<RectI> box = CheckBoxRect(item);
    if (!box) return false;
    return Ex_PointInRect(Ex_AdjustRect(*box, itemsRect.x + scrollX, itemsRect.y), ToLocal(point));
}

void Ex_ListView::ShowState(int item, ListItemState state) {
    // Lets callers pass 0 or a stale number, and spares a redraw when nothing changes.
    if (!IsValidIndex(item) || ItemState(item) == state) return;
    ItemState(item, state);
    RedrawItem(item);
}

void Ex_ListView::OnMouseMove(Point point) {
    const ListHit hit = HitTest(point);
    if (!hit.item) {
        ApplyTooltip("");
        DropHotItem();
    } else if (!selectOnHover) {
        TrackHotItem(hit);
    } else if (hit.item != currentItem && RaiseEvent(onCurrentChanged, hit.item)) {
        MoveCurrentTo(hit.item);
    }
}

void Ex_ListView::TrackHotItem(ListHit hit) {
    if (hit.item != hotItem || hit.column != hotColumn) {
        ApplyTooltip(CellText(hit.item, hit.column));
    }
    if (hit.item != hotItem) {
        // This sets hotItem to 0, so the new numbers are stored only at the end. A selected item
        // becomes hot without looking so.
        DropHotItem();
        if (!IsSelected(hit.item)) ShowState(hit.item, ListItemState::Hot);
    }
    hotItem = hit.item;
    hotColumn = hit.column;
}

void Ex_ListView::DropHotItem() {
    const int item = std::exchange(hotItem, 0);
    if (!IsSelected(item)) ShowState(item, ListItemState::Normal);
}

void Ex_ListView::OnPress(const Message& message) {
    const int item = HitTest(message.Position()).item;
    if (!item) return;
    // Comes before the event, so a press on the check box leaves the selection and the current
    // item alone.
    if (IsOnCheckBox(item, message.Position())) return ToggleCheckBox(item);
    if (!RaiseEvent(onCurrentChanged, item)) return;

    // The order decides: single selection ignores the keys, and Ctrl wins over Shift when both are
    // held.
    if (singleSelection) {
        MoveCurrentTo(item);
    } else if (IsHeld(VK_CONTROL)) {
        ToggleSelected(item);
    } else if (IsHeld(VK_SHIFT)) {
        SelectRangeTo(item);
    } else if (message.id == WM_RBUTTONDOWN && ItemAt(items, item)->inSelection) {
        currentItem = item;  // the selection stays, for a context menu to act on
    } else {
        SelectOnly(item);
    }
}

void Ex_ListView::ToggleCheckBox(int item) {
    const bool checked = !CheckState(item);
    ItemAt(items, item)->checkState = checked;
    RedrawItem(item);
    // Raised last, since the list may be gone afterwards.
    RaiseEvent(onCheck, item, checked);
}

void Ex_ListView::MoveCurrentTo(int item) {
    if (currentItem != item) ShowState(currentItem, ListItemState::Normal);
    ShowState(item, ListItemState::Selected);
    currentItem = item;
}

void Ex_ListView::ToggleSelected(int item) {
    const bool select = !IsSelected(item);
    // Removing first, whatever the state was, keeps AddToSelection from listing the item twice.
    RemoveFromSelection(item);
    if (select) AddToSelection(item);
    ShowState(item, select ? ListItemState::Selected : ListItemState::Normal);
    currentItem = item;
}

void Ex_ListView::SelectRangeTo(int item) {
    if (!IsValidIndex(currentItem)) currentItem = item;
    EmptySelection();
    const int step = item < currentItem ? -1 : 1;
    // The current item is the fixed end and stays current, so a later Shift press extends from it
    // again. From 5 to 2 the step is -1: it takes 5, 4, 3, 2 and stops at 1.
    for (int next = currentItem; next != item + step; next += step) {
        ItemState(next, ListItemState::Selected);
        AddToSelection(next);
    }
    RenderAndPaint();
}

void Ex_ListView::SelectOnly(int item) {
    for (const int selected : std::exchange(selection, {})) {
        ItemAt(items, selected)->inSelection = false;
        // The pressed item is left out so that it is not drawn as normal and then as selected
        // again.
        if (selected != item) ShowState(selected, ListItemState::Normal);
    }
    AddToSelection(item);
    MoveCurrentTo(item);
}

void Ex_ListView::OnRelease(const ListRoutine& routine, Point point) {
    if (HitTest(point).item == currentItem) RaiseEvent(routine, currentItem);
}

void Ex_ListView::OnWheel(const Message& message) {
    if (!vScrollBar.Visible()) return;
    const int step = rowHeight * (view == ListViewKind::Report ? kReportRowsPerNotch : 1);
    // scrollY is the negated position, and only the sign of the wheel delta counts. In a report
    // with rows of 20 at scrollY -100, a notch up asks for 40 and a notch down for 160; ScrollTo
    // clamps the result.
    ScrollTo(-scrollY + (GET_WHEEL_DELTA_WPARAM(message.wParam) > 0 ? -step : step));
}
