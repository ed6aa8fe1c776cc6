#include "controls/list_view/list_view.h"

Ex_Element* Ex_ListView::Create(ElementParent where, const RectI& bounds,
                                const ListViewOptions& options) {
    if (Handle()) return this;

    view = options.view;
    const bool report = view == ListViewKind::Report;
    headerHidden = options.headerHidden || !report;
    gridLines = options.gridLines.value_or(report ? GridLines::Both : GridLines::None);
    checkBoxes = options.checkBoxes && report;
    iconLayout = view == ListViewKind::Icon ? IconPlacement::TopEdge : IconPlacement::LeftEdge;
    singleSelection = options.singleSelection;
    font = ElementFont(options.font);
    stringFormat = SingleLineFormat(Gdiplus::StringTrimmingEllipsisCharacter);
    stringFormat.Flags(stringFormat.Flags() | Gdiplus::StringFormatFlagsMeasureTrailingSpaces);
    textColor = options.textColor;
    hotTextColor = options.hotTextColor;
    selectedTextColor = options.selectedTextColor;
    headerTextColor = options.headerTextColor;
    backColor = options.backColor;
    hotBackColor = options.hotBackColor;
    selectedBackColor = options.selectedBackColor;
    borderColor = options.borderColor;
    return CreateElement(where, bounds, {.kind = EXK_LISTVIEW, .visible = options.visible});
}

void Ex_ListView::SetImageLists(const ImageLists& lists) {
    headerImageList = lists.header.value_or(headerImageList);
    itemImageList = lists.items.value_or(itemImageList);
    if (!Handle()) return;

    Rebuild();
    RenderAndPaint();
}

LRESULT Ex_ListView::ElementProc(const Message& message) {
    const auto alive = Watch();
    const LRESULT answer = HookProc(message);
    if (answer != kUnhandled || !alive) return answer;

    const int number = static_cast<int>(message.lParam);
    switch (message.id) {
        case WM_CREATE:
            CreateScrollBars();
            Rebuild();
            break;
        case WM_DESTROY: OnDestroy(); break;
        case EXM_RESIZED: Rebuild(); break;
        case WM_PAINT:
        case EXM_SHOWN: RenderAndPaint(); break;
        case EXM_BKGNDCHANGED: OnBackgroundChanged(); break;
        case EXM_SETFOCUS:
        case EXM_KILLFOCUS: RedrawItem(currentItem); break;
        case EXM_ALPHACHANGED:
            hScrollBar.Alpha(number);
            vScrollBar.Alpha(number);
            break;

        case WM_MOUSEMOVE: OnMouseMove(message.Position()); break;
        case EXM_MOUSELEAVE: DropHotItem(); break;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN: OnPress(message); break;
        case WM_LBUTTONUP: OnRelease(onClick, message.Position()); break;
        case WM_RBUTTONUP: OnRelease(onRightClick, message.Position()); break;
        case WM_MOUSEWHEEL: OnWheel(message); break;
        case WM_KEYDOWN: OnKeyDown(message); break;

        case EXM_LV_COLUMNSCHANGED: OnColumnsChanged(number == 1); break;
        case EXM_LV_ITEMCHANGED:
            OnItemChanged(static_cast<ItemChange>(message.wParam), number);
            break;
        case EXM_LV_ITEMSCLEARED:
            UpdateScrollBars();
            RenderAndPaint();
            break;
        case EXM_LV_UPDATESCROLL:
            if (UpdateScrollBars()) RenderAndPaint();
            break;
        case EXM_LV_SCROLLTO: ScrollTo(number); break;
        default: break;
    }
    return kUnhandled;
}

// Follows a new size. The rows are left to the WM_PAINT that comes next.
void Ex_ListView::Rebuild() {
    Layout();
    PlaceScrollBars();
    UpdateScrollBars();
    RenderBackground();
    RenderHeader();
}

void Ex_ListView::OnColumnsChanged(bool rowsToo) {
    const bool moved = UpdateScrollBars();
    RenderHeader();
    if (rowsToo || moved) RenderItems();
    Paint();
}

void Ex_ListView::OnItemChanged(ItemChange change, int item) {
    if (change == ItemChange::Edited) {
        RedrawItem(item);
    } else if (!RedrawFrom(item) && item < firstVisible) {
        RenderAndPaint();
    }
}

// The fill of a selected row may be a tint of the window's colour.
void Ex_ListView::OnBackgroundChanged() {
    if (singleSelection) {
        RedrawItem(currentItem);
    } else {
        RenderAndPaint();
    }
}

void Ex_ListView::OnDestroy() {
    columns.clear();
    items = std::vector<Ex_ListItem>();  // gives the memory back too
    selection.clear();
    currentItem = hotItem = hotColumn = 0;
    firstVisible = lastVisible = 0;
    scrollX = scrollY = 0;
    scrollUpdatePosted = false;
    bkBitmap.reset();
    headerBitmap.reset();
    itemsBitmap.reset();
    font = {};
    stringFormat.Delete();
}
