#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/one_based.h"
#include "controls/scroll_bar.h"
#include "engine/drawing/font.h"
#include "engine/drawing/shapes.h"
#include "engine/drawing/string_format.h"
#include "engine/drawing/text.h"
#include "engine/tree/element.h"

class Ex_ListView;

// What a list view sends or posts to itself when its contents have changed.
constexpr UINT EXM_LV_ITEMCHANGED = 0x1006;  // wParam an ItemChange, lParam the item
constexpr UINT EXM_LV_ITEMSCLEARED = 0x1009;
constexpr UINT EXM_LV_SCROLLTO = 0x1013;  // lParam the vertical position
constexpr UINT EXM_LV_UPDATESCROLL = 0x1014;
constexpr UINT EXM_LV_COLUMNSCHANGED = 0x101A;  // lParam 1: the rows have changed too

enum class ItemChange { Edited, Inserted, Deleted };

enum class ListViewKind {
    Report,  // rows of columns, under a header
    Icon,    // a grid of cells, each with its icon above its text
    List,    // rows of one cell
};

enum class GridLines { None = 0, Rows = 1, Columns = 2, Both = 3 };

enum class ListItemState { Normal = 0, Hot = 1, Selected = 4 };

constexpr int kNoIcon = -1;
constexpr int kAnyColumn = -1;

struct ListViewOptions {
    ListViewKind view = ListViewKind::Report;
    bool headerHidden = false;           // only a report has a header
    std::optional<GridLines> gridLines;  // absent: both in a report, otherwise none
    bool singleSelection = true;
    bool checkBoxes = false;  // only a report has them
    Argb textColor = kDefaultTextColor;
    Argb hotTextColor;  // none: the item's own
    Argb selectedTextColor;
    Argb hotBackColor;  // none: a tint of the window's colour
    Argb selectedBackColor;
    Argb backColor = White(210);
    Argb headerTextColor;  // none: the default text colour
    FontOptions font;
    Border borderColor = Black(80);
    bool visible = true;
};

struct ListColumnOptions {
    int index = 0;  // 0 appends
    int width = 50;
    // Ignored for the first column that a list gets.
    Gdiplus::StringAlignment alignment = Gdiplus::StringAlignmentNear;
    int icon = kNoIcon;
};

struct ListItemOptions {
    std::optional<int> index;  // absent: appends
    int icon = kNoIcon;
    int data = 0;
    int indent = 0;
    std::optional<Argb> textColor;  // absent: the list's
    bool redraw = false;
};

struct FindOptions {
    int start = 1;
    bool whole = true;  // false: anywhere in the cell, and ASCII letters in either case
    int column = 1;     // kAnyColumn: every column that the view shows
};

// What is left out stays as it is. The image lists remain the caller's.
struct ImageLists {
    std::optional<HIMAGELIST> header;
    std::optional<HIMAGELIST> items;
};

struct Ex_ListColumn {
    std::string title;
    Gdiplus::StringAlignment alignment;
    int width;  // a column without width is not drawn
    int icon;
};

struct Ex_ListItem {
    std::vector<std::string> texts;  // one for each column
    std::vector<int> icons;          // one for each column
    ListItemState state = ListItemState::Normal;
    int data = 0;
    int indent = 0;  // in widths of an icon
    Argb textColor;
    bool checkState = false;
    bool inSelection = false;  // in the list's selection, which keeps the order of selecting
};

struct ListHit {
    int item = 0;  // 0: none
    int column = 1;
};

struct SelectionPlace {
    bool selected;
    int position;  // one past the last for an item that is not in the selection
};

struct ListEvent {
    Ex_Element* parent;  // null for a top-level list
    Ex_ListView* list;
    int item;
    bool checked;  // of a check box that was toggled
};

using ListRoutine = std::function<void(const ListEvent&)>;

// A scrolling list of items that is worked with the mouse. Items and columns count from 1; an
// operation on one that does not exist changes nothing and answers 0, false or an empty text.
//
// The background, the header and the rows in view are each kept in a bitmap, so the cost of
// drawing and scrolling does not depend on the number of items. A hidden list draws no rows.
class Ex_ListView : public Ex_Element {
public:
    static constexpr int kBorderWidth = 2;  // inside the element's edges

    ~Ex_ListView() override { Destroy(); }

    Ex_Element* Create(ElementParent where, const RectI& bounds,
                       const ListViewOptions& options = {});
    // Lays the list out anew, and draws it with its header.
    void SetImageLists(const ImageLists& lists);

    // Answers the column's index. The items get an empty text and icon 0 in it.
    int InsertColumn(std::string title, const ListColumnOptions& options = {});
    bool DeleteColumn(int column);
    int ColumnCount() const { return CountOf(columns); }
    std::string ColumnTitle(int column) const;
    void SetColumnTitle(int column, std::string title);
    int ColumnWidth(int column) const;
    bool SetColumnWidth(int column, int width);
    int ColumnIcon(int column) const;
    bool SetColumnIcon(int column, int icon);

    // Answers the item's index, or 0 while there is no column. The scroll bars follow from the
    // message loop, once for any number of insertions.
    int InsertItem(std::string text, const ListItemOptions& options = {});
    bool DeleteItem(int item);
    void ClearItems();
    int ItemCount() const { return CountOf(items); }
    bool IsValidIndex(std::optional<int> item, std::optional<int> column = {}) const;
    std::string CellText(int item, int column = 1) const;
    void SetCellText(int item, int column, std::string text, bool redraw = true);
    int CellIcon(int item, int column) const;
    bool SetCellIcon(int item, int column, int icon, bool redraw = false);
    int ItemData(int item) const;
    bool SetItemData(int item, int value);
    void SetItemTextColor(int item, Argb color, bool redraw = true);
    ListItemState ItemState(int item) const;
    // Does not draw.
    void ItemState(int item, ListItemState state);
    bool CheckState(int item) const;
    // Answers the state that the item then has.
    bool SetCheckState(int item, bool checked);
    int FindItem(std::string_view text, const FindOptions& options = {}) const;
    int FindItemByData(int value, int start = 1) const;
    // Zeroed room for a record of each item of a report. Empty when given contents.
    Bytes ItemsBlock(std::optional<ByteView> contents = {}) const;

    // The selected item, or in multiple selection the anchor of a range. It keeps its number when
    // items are inserted or deleted. Setting it empties the selection.
    int CurrentItem() const { return currentItem; }
    void CurrentItem(int item);
    bool SingleSelection() const { return singleSelection; }
    void SingleSelection(bool value) { singleSelection = value; }
    // The item under the mouse becomes the current one, in place of hot tracking and tooltips.
    bool SelectOnHover() const { return selectOnHover; }
    void SelectOnHover(bool value) { selectOnHover = value; }
    bool IsSelected(int item) const { return ItemState(item) == ListItemState::Selected; }
    // Only multiple selection keeps a selection, in the order of selecting.
    bool Select(int item);
    bool Deselect(int item);
    std::vector<int> Selection() const { return selection; }
    int SelectedCount() const { return CountOf(selection); }
    SelectionPlace SelectionIndexOf(int item) const;

    // Unless some of the item is in view already, scrolls it as near to the bottom as it goes.
    bool EnsureVisible(int item);
    // The point is in client coordinates of the window.
    ListHit HitTest(Point point) const;
    // Relative to the top left corner of the items' area, without the horizontal scrolling.
    RectI ItemRect(int item) const;

    // A button was released over the current item, or over no item while none is current.
    void SetClickHandler(ListRoutine routine) { onClick = std::move(routine); }
    void SetRightClickHandler(ListRoutine routine) { onRightClick = std::move(routine); }
    // The mouse is about to select the item.
    void SetCurrentChangedHandler(ListRoutine routine) { onCurrentChanged = std::move(routine); }
    void SetCheckHandler(ListRoutine routine) { onCheck = std::move(routine); }

protected:
    LRESULT ElementProc(const Message& message) override;

    // For derived classes. HookProc sees every message first.
    virtual LRESULT HookProc(const Message&) { return kUnhandled; }
    virtual void OnLayout(RectI& /*inner*/, RectI& /*header*/, RectI& /*list*/) {}
    virtual void OnKeyDown(const Message&) {}

private:
    static constexpr int kCheckBoxSize = 17;

    struct Cell {
        HIMAGELIST imageList;
        int icon;
        std::string_view text;
        Gdiplus::StringAlignment alignment;
        Argb color;
    };

    // list_view.cpp
    void OnDestroy();
    void Rebuild();
    void OnColumnsChanged(bool rowsToo);
    void OnItemChanged(ItemChange change, int item);
    void OnBackgroundChanged();

    // list_view_items.cpp
    void NotifyColumns(bool rowsToo);
    void NotifyItem(int item, ItemChange change = ItemChange::Edited);
    void NotifyIfInView(int item, ItemChange change = ItemChange::Edited);
    void EmptySelection();
    void AddToSelection(int item);
    void RemoveFromSelection(int item);
    void KeepSelectedAtCurrent(int movedTo);
    void KeepHotAtHotItem(int movedTo);
    bool ItemMatches(const Ex_ListItem& item, std::string_view text,
                     const FindOptions& options) const;

    // list_view_layout.cpp
    void Layout();
    static Size IconSize(HIMAGELIST imageList);
    int ColumnsWidth() const;
    void FitContent();
    void FitContentInto(int width);
    void UpdateContentHeight();
    RectI ItemsArea() const;
    static RectI CellArea(int x, int width, const RectI& row);
    RectI FirstCellArea(const Ex_ListItem& item, const RectI& row) const;
    static RectI CheckBoxIn(const RectI& firstCell);
    static RectI BesideCheckBox(const RectI& firstCell);
    // In the rows' bitmap; none where no check box is drawn.
    std::optional<RectI> CheckBoxRect(int item) const;
    int ItemAtY(int y) const;
    void FindVisibleItems();
    bool IsInView(int item) const { return item >= firstVisible && item <= lastVisible; }
    void CreateScrollBars();
    void PlaceScrollBars();
    void PostScrollUpdate();
    bool UpdateScrollBars();
    Point ScrollRange() const;
    void ScrollTo(int position);
    void OnHScroll(int position);
    void OnVScroll(int position);

    // list_view_paint.cpp
    void RenderBackground();
    void RenderHeader();
    void DrawColumnTitles(Gdiplus::Graphics& target) const;
    void RenderItems();
    void Paint();
    void RenderAndPaint();
    void ComposeRows(Gdiplus::Graphics& target, const RectI& area) const;
    bool RedrawItem(int item);
    bool RedrawFrom(int item);
    void DrawItem(Gdiplus::Graphics& target, int index);
    void DrawReportRow(Gdiplus::Graphics& target, const Ex_ListItem& item, const RectI& row) const;
    void DrawSingleCell(Gdiplus::Graphics& target, const Ex_ListItem& item,
                        const RectI& place) const;
    void DrawCell(Gdiplus::Graphics& target, const Cell& cell, const RectI& area) const;
    IconTextOptions CellArrangement() const;
    void DrawGridLines(Gdiplus::Graphics& target, const RectI& row) const;
    void DrawFocusFrame(Gdiplus::Graphics& target, int item) const;
    Argb FillOf(const Ex_ListItem& item) const;
    Argb TextColorOf(const Ex_ListItem& item) const;

    // list_view_input.cpp
    int ColumnAtX(int x) const;
    bool IsOnCheckBox(int item, Point point) const;
    void OnMouseMove(Point point);
    void TrackHotItem(ListHit hit);
    void DropHotItem();
    void OnPress(const Message& message);
    void ToggleCheckBox(int item);
    void MoveCurrentTo(int item);
    void ToggleSelected(int item);
    void SelectRangeTo(int item);
    void SelectOnly(int item);
    void OnRelease(const ListRoutine& routine, Point point);
    void OnWheel(const Message& message);
    void ShowState(int item, ListItemState state);
    bool RaiseEvent(const ListRoutine& routine, int item, bool checked = false);

    ListViewKind view = ListViewKind::Report;
    bool headerHidden = false;
    GridLines gridLines = GridLines::None;
    bool checkBoxes = false;
    IconPlacement iconLayout = IconPlacement::LeftEdge;
    ElementFont font;
    Ex_StringFormat stringFormat;
    Argb textColor;
    Argb hotTextColor;
    Argb selectedTextColor;
    Argb headerTextColor;
    Argb backColor;
    Argb hotBackColor;
    Argb selectedBackColor;
    Border borderColor;
    HIMAGELIST headerImageList = nullptr;
    HIMAGELIST itemImageList = nullptr;

    std::vector<Ex_ListColumn> columns;
    std::vector<Ex_ListItem> items;
    std::vector<int> selection;
    bool singleSelection = true;
    bool selectOnHover = false;
    int currentItem = 0;  // this and hotItem may lie past the last item
    int hotItem = 0;
    int hotColumn = 0;

    // Relative to the element's top left corner.
    RectI innerRect;   // inside the border
    RectI headerRect;  // the top of innerRect
    RectI listRect;    // the rest of innerRect
    RectI itemsRect;   // listRect without the scroll bars
    int rowHeight = 1;
    int cellWidth = 0;    // of the icon view
    int itemsPerRow = 1;  // more only in the icon view
    int contentWidth = 0;
    int contentHeight = 0;

    Ex_ScrollBar hScrollBar;
    Ex_ScrollBar vScrollBar;
    bool scrollUpdatePosted = false;
    int scrollX = 0;  // offsets for drawing: 0 or negative
    int scrollY = 0;
    int firstVisible = 0;
    int lastVisible = 0;  // may lie past the last item

    BitmapPtr bkBitmap;
    BitmapPtr headerBitmap;
    BitmapPtr itemsBitmap;  // the rows in view, over the whole width of the content

    ListRoutine onClick;
    ListRoutine onRightClick;
    ListRoutine onCurrentChanged;
    ListRoutine onCheck;
};
