// The columns, items and selection of a list view. Nothing here draws: it tells the list what has
// changed.
#include "controls/list_view/list_view.h"

#include <algorithm>
#include <utility>

#include "base/text.h"

namespace {

// Stores a member of the record with that number. False when there is none.
template <class Record, class Value>
bool SetMember(std::vector<Record>& records, int number, Value Record::*member, Value value) {
    Record* record = ItemAt(records, number);
    // The value is moved only into a record that exists; a number without one changes nothing,
    // which lets callers pass 0 for no item.
    if (record) record->*member = std::move(value);
    return record != nullptr;
}

// Answers a copy of the member, or a default value (0, false, an empty string) for a number
// without a record. Getters built on it therefore need no check of their own.
template <class Record, class Value>
Value MemberOf(const std::vector<Record>& records, int number, Value Record::*member) {
    const Record* record = ItemAt(records, number);
    return record ? record->*member : Value();
}

bool TextMatches(std::string_view cell, std::string_view sought, bool whole) {
    return whole ? cell == sought : FindInText(cell, sought, 1, true) != kNotInText;
}

}  // namespace

// An argument left out counts as valid, so one method serves for items, columns and cells.
bool Ex_ListView::IsValidIndex(std::optional<int> item, std::optional<int> column) const {
    return (!item || ItemAt(items, *item)) && (!column || ItemAt(columns, *column));
}

void Ex_ListView::NotifyColumns(bool rowsToo) {
    SendMsg(EXM_LV_COLUMNSCHANGED, 0, rowsToo);
}

void Ex_ListView::NotifyItem(int item, ItemChange change) {
    SendMsg(EXM_LV_ITEMCHANGED, static_cast<WPARAM>(change), item);
}

// For changes that touch one row only. Insertions and deletions shift the rows below as well and
// so do not go through here.
void Ex_ListView::NotifyIfInView(int item, ItemChange change) {
    if (IsInView(item)) NotifyItem(item, change);
}

int Ex_ListView::InsertColumn(std::string title, const ListColumnOptions& options) {
    // Index 0 means after the last column. The very first column is always aligned near, whatever
    // the options say.
    const int index = options.index == 0 ? ColumnCount() + 1 : options.index;
    const auto alignment = columns.empty() ? Gdiplus::StringAlignmentNear : options.alignment;
    if (!InsertItemAt(columns, index, {std::move(title), alignment, options.width, options.icon})) {
        return index;
    }

    // Each item holds exactly one text and one icon per column. DrawReportRow indexes both by
    // column without a check, so columns and items must grow and shrink together.
    for (Ex_ListItem& item : items) {
        InsertItemAt(item.texts, index, {});
        InsertItemAt(item.icons, index, 0);
    }
    FitContent();
    NotifyColumns(true);
    return index;
}

bool Ex_ListView::DeleteColumn(int column) {
    if (!EraseItemAt(columns, column)) return false;

    for (Ex_ListItem& item : items) {
        EraseItemAt(item.texts, column);
        EraseItemAt(item.icons, column);
    }
    FitContent();
    NotifyColumns(true);
    return true;
}

std::string Ex_ListView::ColumnTitle(int column) const {
    return MemberOf(columns, column, &Ex_ListColumn::title);
}

void Ex_ListView::SetColumnTitle(int column, std::string title) {
    if (SetMember(columns, column, &Ex_ListColumn::title, std::move(title))) NotifyColumns(false);
}

int Ex_ListView::ColumnWidth(int column) const {
    return MemberOf(columns, column, &Ex_ListColumn::width);
}

bool Ex_ListView::SetColumnWidth(int column, int width) {
    if (!SetMember(columns, column, &Ex_ListColumn::width, width)) return false;
    // The content is measured at once, while the redraw is only posted: ColumnsWidth is right as
    // soon as this returns, the bitmaps a little later.
    FitContent();
    PostMsg(EXM_LV_COLUMNSCHANGED, 0, 1);
    return true;
}

int Ex_ListView::ColumnIcon(int column) const {
    return MemberOf(columns, column, &Ex_ListColumn::icon);
}

bool Ex_ListView::SetColumnIcon(int column, int icon) {
    if (!SetMember(columns, column, &Ex_ListColumn::icon, icon)) return false;
    NotifyColumns(false);
    return true;
}

int Ex_ListView::InsertItem(std::string text, const ListItemOptions& options) {
    // Without a column the texts and icons would be empty, and front() below would have nothing to
    // refer to.
    if (columns.empty()) return 0;

    Ex_ListItem item{.texts = std::vector<std::string>(columns.size()),
                     .icons = std::vector<int>(columns.size(), kNoIcon),
                     .data = options.data,
                     .indent = options.indent,
                     .textColor = options.textColor.value_or(textColor)};
    item.texts.front() = std::move(text);
    item.icons.front() = options.icon;
    // Without an index the item goes after the last one.
    const int index = options.index.value_or(ItemCount() + 1);
    if (!InsertItemAt(items, index, std::move(item))) return index;

    // Appending renumbers nothing, and is not to take longer the more is selected.
    if (index < ItemCount()) {
        // Adds 1 to the numbers at or below the new row. Inserting at 3 turns a selection of 2, 3,
        // 5 into 2, 4, 6.
        for (int& selected : selection) selected += selected >= index;
    }
    // The item that was current now lies one further down, so its state is looked up at
    // currentItem + 1. A currentItem of 0 is below any index and never gets here.
    if (singleSelection && currentItem >= index && IsSelected(currentItem + 1)) {
        KeepSelectedAtCurrent(currentItem + 1);
    }
    if (hotItem >= index) KeepHotAtHotItem(hotItem + 1);
    // The height must be right before the scroll update, which derives the range from it. That
    // update is posted, so a run of insertions shares one.
    UpdateContentHeight();
    PostScrollUpdate();
    // Every row from the new one down has moved, also when it lies above those in view.
    if (options.redraw && index <= lastVisible) NotifyItem(index, ItemChange::Inserted);
    return index;
}

bool Ex_ListView::DeleteItem(int item) {
    // Asked before the erasure, while currentItem still refers to the item that was selected.
    const bool selectedMoves = singleSelection && currentItem >= item && IsSelected(currentItem);
    if (!EraseItemAt(items, item)) return false;

    // The item's own number goes first, then those above it drop by 1: deleting 3 turns 2, 3, 5
    // into 2, 4.
    std::erase(selection, item);
    for (int& selected : selection) selected -= selected > item;
    // With 5 current, deleting 3 moves the selected item to 4, and the one now at 5 takes over its
    // state. Deleting 5 itself passes 0, as there is no old item left to reset.
    if (selectedMoves) KeepSelectedAtCurrent(currentItem > item ? currentItem - 1 : 0);
    if (hotItem >= item) KeepHotAtHotItem(hotItem > item ? hotItem - 1 : 0);
    UpdateContentHeight();
    // Deleting can shorten the scroll range and move the rows, so the scroll position is corrected
    // before the rows are redrawn.
    SendMsg(EXM_LV_UPDATESCROLL);
    NotifyItem(item, ItemChange::Deleted);
    return true;
}

// Item numbers mean nothing once the items are gone, so selection, current item, hot item and
// scroll position are reset with them, before the message lets others look.
void Ex_ListView::ClearItems() {
    items.clear();
    selection.clear();
    currentItem = hotItem = 0;
    scrollX = scrollY = 0;
    UpdateContentHeight();
    SendMsg(EXM_LV_ITEMSCLEARED);
}

std::string Ex_ListView::CellText(int item, int column) const {
    // The check covers both numbers, so neither ItemAt can give null here.
    return IsValidIndex(item, column) ? *ItemAt(ItemAt(items, item)->texts, column) : "";
}

void Ex_ListView::SetCellText(int item, int column, std::string text, bool redraw) {
    if (!IsValidIndex(item, column)) return;
    *ItemAt(ItemAt(items, item)->texts, column) = std::move(text);
    if (redraw) NotifyIfInView(item);
}

int Ex_ListView::CellIcon(int item, int column) const {
    return IsValidIndex(item, column) ? *ItemAt(ItemAt(items, item)->icons, column) : 0;
}

bool Ex_ListView::SetCellIcon(int item, int column, int icon, bool redraw) {
    if (!IsValidIndex(item, column)) return false;
    *ItemAt(ItemAt(items, item)->icons, column) = icon;
    if (redraw) NotifyIfInView(item);
    return true;
}

int Ex_ListView::ItemData(int item) const {
    return MemberOf(items, item, &Ex_ListItem::data);
}

bool Ex_ListView::SetItemData(int item, int value) {
    return SetMember(items, item, &Ex_ListItem::data, value);
}

void Ex_ListView::SetItemTextColor(int item, Argb color, bool redraw) {
    if (SetMember(items, item, &Ex_ListItem::textColor, color) && redraw) NotifyIfInView(item);
}

ListItemState Ex_ListView::ItemState(int item) const {
    return MemberOf(items, item, &Ex_ListItem::state);
}

// Only stores the state, and ignores a number without an item. ShowState is the one that also
// redraws.
void Ex_ListView::ItemState(int item, ListItemState state) {
    SetMember(items, item, &Ex_ListItem::state, state);
}

bool Ex_ListView::CheckState(int item) const {
    return MemberOf(items, item, &Ex_ListItem::checkState);
}

// Answers the state the item ends up with, not whether it changed: a number without an item gives
// false for either value.
bool Ex_ListView::SetCheckState(int item, bool checked) {
    if (checked == CheckState(item)) return checked;
    if (!SetMember(items, item, &Ex_ListItem::checkState, checked)) return false;
    NotifyItem(item);
    return checked;
}

bool Ex_ListView::ItemMatches(const Ex_ListItem& item, std::string_view text,
                              const FindOptions& options) const {
    const auto matches = [&](const std::string& cell) {
        return TextMatches(cell, text, options.whole);
    };
    const bool anyColumn = options.column == kAnyColumn;
    // Only a report shows the further columns, so in the other views a search in any column looks
    // at the first text alone.
    if (anyColumn && view == ListViewKind::Report) return std::ranges::any_of(item.texts, matches);

    const std::string* cell = ItemAt(item.texts, anyColumn ? 1 : options.column);
    return cell && matches(*cell);
}

int Ex_ListView::FindItem(std::string_view text, const FindOptions& options) const {
    // The start itself is included, anything below 1 begins at the first item, and the search does
    // not wrap round. 0 means not found.
    for (int item = std::max(options.start, 1); item <= ItemCount(); ++item) {
        if (ItemMatches(*ItemAt(items, item), text, options)) return item;
    }
    return 0;
}

int Ex_ListView::FindItemByData(int value, int start) const {
    for (int item = std::max(start, 1); item <= ItemCount(); ++item) {
        if (ItemData(item) == value) return item;
    }
    return 0;
}

Bytes Ex_ListView::ItemsBlock(std::optional<ByteView> contents) const {
    constexpr std::size_t kRecordBytes = 36;
    constexpr std::size_t kBytesPerFurtherColumn = 8;
    if (contents || view != ListViewKind::Report || columns.empty()) return {};
    // For 3 columns and 10 items that is (36 + 2 * 8) * 10 = 520 bytes. Contents passed in,
    // another view or no columns give an empty block.
    return Bytes((kRecordBytes + (columns.size() - 1) * kBytesPerFurtherColumn) * items.size());
}

// Does not draw.
void Ex_ListView::EmptySelection() {
    for (const int item : selection) {
        ItemState(item, ListItemState::Normal);
        ItemAt(items, item)->inSelection = false;
    }
    selection.clear();
}

// The flag and the list of numbers say the same thing and must change together. The item must
// exist and not be selected yet, or its number would be listed twice.
void Ex_ListView::AddToSelection(int item) {
    ItemAt(items, item)->inSelection = true;
    selection.push_back(item);
}

void Ex_ListView::RemoveFromSelection(int item) {
    Ex_ListItem* record = ItemAt(items, item);
    // The flag spares the search through the list for an item that is not in it. The item's state
    // is left to the caller.
    if (!std::exchange(record->inSelection, false)) return;
    std::erase(selection, item);
}

// In single selection the current item is the selected one, and it keeps its number when items
// come and go above it. So the item that was selected, which now lies at movedTo or is gone (0),
// hands its state on to the one that has taken its number. Does not draw.
void Ex_ListView::KeepSelectedAtCurrent(int movedTo) {
    // Resetting comes first. Number 0 is ignored by ItemState, as is a currentItem past the end
    // after the last item was deleted.
    ItemState(movedTo, ListItemState::Normal);
    ItemState(currentItem, ListItemState::Selected);
}

// The hot item too keeps its number, and the mouse has not moved: the row under it now shows the
// item that has taken that number. So the item that was hot, which now lies at movedTo or is gone
// (0), no longer looks hot, and the one at the hot number does unless it is selected. Does not
// draw.
void Ex_ListView::KeepHotAtHotItem(int movedTo) {
    // Both states are tested so that a selected item, which outranks a hot one, keeps its look.
    if (ItemState(movedTo) == ListItemState::Hot) ItemState(movedTo, ListItemState::Normal);
    if (ItemState(hotItem) == ListItemState::Normal) ItemState(hotItem, ListItemState::Hot);
}

void Ex_ListView::CurrentItem(int item) {
    // Noted before the selection is emptied, as it decides how much to redraw.
    const bool hadSelection = !selection.empty();
    EmptySelection();
    const int previous = std::exchange(currentItem, IsValidIndex(item) ? item : 0);
    // The order matters when the item was current already: it must end up selected.
    ItemState(previous, ListItemState::Normal);
    ItemState(currentItem, ListItemState::Selected);

    // Any number of rows may have lost their selection, so all are redrawn; otherwise only two
    // rows can have changed.
    if (hadSelection) return Update();
    NotifyIfInView(previous);
    NotifyIfInView(currentItem);
}

bool Ex_ListView::Select(int item) {
    // In single selection the selected item is set through CurrentItem instead.
    if (singleSelection || !IsValidIndex(item)) return false;
    if (ItemAt(items, item)->inSelection) return true;

    AddToSelection(item);
    ItemState(item, ListItemState::Selected);
    NotifyIfInView(item);
    return true;
}

bool Ex_ListView::Deselect(int item) {
    if (!IsValidIndex(item)) return false;
    if (!ItemAt(items, item)->inSelection) return true;

    RemoveFromSelection(item);
    ItemState(item, ListItemState::Normal);
    NotifyIfInView(item);
    return true;
}

SelectionPlace Ex_ListView::SelectionIndexOf(int item) const {
    // Places count from 1 in the order of selecting. With 4, 2, 7 selected, item 2 is found at
    // place 2; an item that is not selected gets the place after the last, 4.
    if (!MemberOf(items, item, &Ex_ListItem::inSelection)) return {false, SelectedCount() + 1};
    const auto found = std::ranges::find(selection, item);
    return {found != selection.end(), static_cast<int>(found - selection.begin()) + 1};
}
