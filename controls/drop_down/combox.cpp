#include "controls/drop_down/combox.h"

#include <algorithm>
#include <utility>

#include "base/code_page.h"
#include "base/message_loop.h"
#include "controls/drop_down/popup.h"
#include "controls/drop_down/skin.h"
#include "engine/drawing/font.h"
#include "engine/drawing/text.h"
#include "engine/window/window.h"

namespace {

constexpr int kFrameAlpha = 244;
// What the frame and the arrow take from the box, leaving the rest to the text.
constexpr Size kTextMargins{24, 8};

RectI ArrowArea(Size box) {
    constexpr Size kArea{19, 22};
    constexpr int kRightMargin = 3;
    return {box.width - kArea.width - kRightMargin, (box.height - kArea.height) / 2, kArea.width,
            kArea.height};
}

RectI TextArea(Size box, float fontHeight) {
    constexpr int kLeftMargin = 4;
    constexpr float kBelowCentre = 1.5f;
    return {kLeftMargin, Trunc((ToFloat(box.height) - fontHeight) / 2 + kBelowCentre),
            box.width - kTextMargins.width, box.height - kTextMargins.height};
}

}  // namespace

Ex_Element* Ex_Combox::Create(ElementParent where, const RectI& bounds, ComboxOptions options) {
    if (Handle()) return this;

    items = std::move(options.items);
    itemData = std::move(options.itemData);
    itemData.resize(items.size());
    curSel = options.curSel;
    text = ItemText(curSel);
    textColor = options.textColor;
    editable = options.editable;
    stringFormat.Create(Gdiplus::StringFormatFlagsLineLimit);
    if (!CreateElement(where, bounds, {.kind = EXK_COMBOX, .visible = options.visible})) {
        return nullptr;
    }
    if (editable) CreateEdit();
    return Handle();
}

// The edit box is hidden and shown with the list, as every child is.
void Ex_Combox::CreateEdit() {
    edit.Create(*this, EditBounds(),
                {.text = text, .textColor = textColor, .backColor = {}, .border = {}});
    edit.SetChangedHandler([this](Ex_Element*, Ex_Edit&) { OnEditChanged(); });
    for (const UINT code : {EXM_MOUSELEAVE, EXM_KILLFOCUS}) {
        edit.SetEventHandler(code, [this](const ElementEvent&) { OnEditLeave(); });
    }
}

RectI Ex_Combox::EditBounds() const {
    constexpr Point kCorner{2, 4};
    return Ex_AdjustRect(Trunc(Rect()), kCorner.x, kCorner.y, -kTextMargins.width,
                         -kTextMargins.height);
}

void Ex_Combox::Text(std::string_view value) {
    if (value == text) return;
    text = value;
    if (editable) {
        edit.Text(Text());
    } else {
        Update();
    }
}

void Ex_Combox::TextColor(Argb value) {
    textColor = value;
    if (editable) {
        edit.SetTextColor(value);
    } else {
        Update();
    }
}

void Ex_Combox::CurSel(int index) {
    if (!IsValidIndex(index)) return;
    curSel = index;
    Text(ItemText(index));
}

std::string Ex_Combox::ItemText(int index) const {
    return IsValidIndex(index) ? *ItemAt(items, index) : "";
}

bool Ex_Combox::SetItemText(int index, std::string_view value) {
    if (!IsValidIndex(index)) return false;
    *ItemAt(items, index) = value;
    if (index == curSel) Text(value);
    return true;
}

int Ex_Combox::ItemData(int index) const {
    return IsValidIndex(index) ? *ItemAt(itemData, index) : 0;
}

bool Ex_Combox::SetItemData(int index, int value) {
    if (!IsValidIndex(index)) return false;
    *ItemAt(itemData, index) = value;
    return true;
}

void Ex_Combox::AddItem(std::string value, int data) {
    InsertItem(ItemCount() + 1, std::move(value), data);
}

void Ex_Combox::InsertItem(int index, std::string value, int data) {
    InsertItemAt(items, index, std::move(value));
    InsertItemAt(itemData, index, data);
}

bool Ex_Combox::DeleteItem(int index) {
    if (!EraseItemAt(items, index)) return false;
    EraseItemAt(itemData, index);
    if (index == curSel) {
        curSel = std::max(curSel - 1, 1);
        Text(ItemText(curSel));
    }
    return true;
}

void Ex_Combox::ClearItems() {
    items.clear();
    itemData.clear();
    text.clear();
}

void Ex_Combox::InputMode(EditMode mode) {
    if (editable) edit.InputMode(mode);
}

void Ex_Combox::SetEditChangedHandler(EditRoutine routine) {
    if (editable) edit.SetChangedHandler(std::move(routine));
}

LRESULT Ex_Combox::ElementProc(const Message& message) {
    switch (message.id) {
        case WM_DESTROY: OnDestroy(); break;
        case WM_PAINT: Paint(false); break;
        case WM_LBUTTONDOWN: DropDown(); break;
        case WM_KEYDOWN: return OnKeyDown(message.wParam);
        case EXM_SETFOCUS: OnSetFocus(); break;
        case EXM_KILLFOCUS: Relook(IsEdit(message.lParam)); break;
        case EXM_MOUSEENTER: Relook(true); break;
        case EXM_MOUSELEAVE: return OnMouseLeave(message.lParam);
        case EXM_DISABLEDCHANGED:
            if (editable) edit.Disabled(Disabled());
            break;
        case EXM_QUERYFOCUS: return editable && edit.HasFocus() ? 1 : kUnhandled;
        case EXM_RESIZED:
            if (editable) edit.MoveTo(EditBounds());
            break;
        case EXM_ALPHACHANGED:
            if (editable) edit.Alpha(static_cast<int>(message.lParam), false);
            break;
        default: break;
    }
    return kUnhandled;
}

LRESULT Ex_Combox::OnKeyDown(WPARAM key) {
    if (key != VK_SPACE && key != VK_RETURN) return kUnhandled;
    DropDown();
    return 0;
}

LRESULT Ex_Combox::OnMouseLeave(LPARAM entered) {
    if (IsEdit(entered)) return 0;
    Relook(false);
    return kUnhandled;
}

void Ex_Combox::OnEditChanged() {
    text = edit.Text();
}

void Ex_Combox::OnEditLeave() {
    if (Handle() && Host()->Hover() != this) Relook(false);
}

void Ex_Combox::OnSetFocus() {
    if (editable) {
        SendMessageW(Hwnd(), EXM_SETFOCUS, 0, ElementParam(&edit));
    } else {
        Relook(true);
    }
}

void Ex_Combox::OnDestroy() {
    ClearItems();
    stringFormat.Delete();
    hot = open = paintedOpen = false;
    paintedText.clear();
    // An open popup is to notice that it has lost its list.
    if (std::exchange(droppedDown, false)) WakeLoop();
}

void Ex_Combox::DropDown() {
    if (droppedDown) return;
    const auto alive = Watch();
    droppedDown = open = true;
    Paint();
    Raise(onDropDown);
    if (!alive) return;

    const std::vector<std::string> offered = items;
    const int picked = Ex_ShowDropDown(*this, offered, text, [this, alive] {
        if (alive) OnPopupGone();
    });
    if (!alive) return;
    Raise(onCloseUp);
    if (!alive) return;

    // If the items have changed meanwhile, the index may now stand for one that was not picked. A
    // list that was disabled meanwhile takes no pick: what it shows may have been agreed to.
    if (IsValidIndex(picked) && !Disabled() && ItemText(picked) == *ItemAt(offered, picked)) {
        TakePick(picked);
    }
    if (!alive) return;
    droppedDown = open = false;
    Relook(!FocusIsElsewhere());
}

void Ex_Combox::TakePick(int index) {
    const auto alive = Watch();
    text = ItemText(index);
    curSel = index;
    Raise(onSelChanged, index);
    if (alive && editable) edit.Text(Text());
}

void Ex_Combox::OnPopupGone() {
    open = false;
    Paint(!FocusIsElsewhere());
}

// Where a press on another element has closed the popup, that element has the focus now.
bool Ex_Combox::FocusIsElsewhere() const {
    const Ex_Element* focus = Host()->Focus();
    return focus && focus != this && !(editable && focus == &edit);
}

// The focus and the mouse come and go also where the list looks the same for it, as when its own
// popup takes both: only a look that differs from the one painted is painted.
void Ex_Combox::Relook(bool asHot) {
    if ((open || asHot) == hot && open == paintedOpen && text == paintedText) return;
    Paint(asHot);
}

void Ex_Combox::Paint(std::optional<bool> asHot) {
    const auto paint = Ex_BeginPaint(*this);
    if (!paint) return;

    hot = open || asHot.value_or(hot);
    paintedOpen = open;
    paintedText = text;
    const Size size{Width(), Height()};
    Ex_DrawImageAt(paint->graphics,
                   StretchedFrameCell(hot ? FrameCell::Hot : FrameCell::Normal, size, kFrameAlpha),
                   paint->area);
    DrawArrowCell(paint->graphics, open ? ArrowCell::Up : ArrowCell::Down, ArrowArea(size));
    if (!editable) PaintText(*paint);
    Ex_EndPaint(*this, *paint);
}

void Ex_Combox::PaintText(const Ex_PaintContext& paint) const {
    const Gdiplus::Font* font = Ex_DefaultFont.get();
    Ex_DrawText(paint.graphics, TextArea({Width(), Height()}, Ex_FontHeight(paint.graphics, font)),
                Ex_AnsiToWide(text), {font, stringFormat.Format(), textColor});
}
