// Clicks, drags and the context menu.
#include "controls/edit/edit.h"

#include <algorithm>

#include "base/code_page.h"
#include "controls/edit/clipboard.h"
#include "controls/menu/menu.h"

namespace {

constexpr DWORD kLineClickMilliseconds = 500;

// The items of Ex_EditContextMenu.
constexpr int kCutItem = 1;
constexpr int kCopyItem = 2;
constexpr int kPasteItem = 3;
constexpr int kSelectAllItem = 5;

bool IsWordChar(const wchar_t* unit) {
    const auto between = [unit](wchar_t low, wchar_t high) {
        return *unit >= low && *unit <= high;
    };
    return unit && (between('0', '9') || between('A', 'Z') || between('a', 'z'));
}

// The run of ASCII letters and digits that touches the place, or else the one character after it.
TextRange WordAt(const std::wstring& line, int index) {
    int first = index;
    int last = index;
    while (IsWordChar(ItemAt(line, first))) --first;
    while (IsWordChar(ItemAt(line, last + 1))) ++last;
    if (first == last && last < CountOf(line)) ++last;
    return {first, last - first};
}

void EnableItem(int item, bool enabled) {
    Ex_EditContextMenu.ItemState(item, enabled ? MenuItemState::Normal : MenuItemState::Disabled);
}

}  // namespace

void Ex_Edit::OnLeftDown(const Message& message) {
    const bool selects = inputMode != EditMode::Password;
    if (selects && message.IsDoubleClick()) {
        clickPending = true;
        doubleClickTime = GetTickCount();
        SelectWord();
    } else if (selects && clickPending &&
               GetTickCount() - doubleClickTime <= kLineClickMilliseconds) {
        clickPending = false;
        Select({caretLine, 0}, EndOfLine(caretLine));
    } else if (Ex_PointInRect(viewRect, ToLocal(message.Position()))) {
        clickPending = false;
        SetCaret(HitTest(message.Position()));
    }
    ShowCaretMove();
}

// The first click of the two has put the caret at the point.
void Ex_Edit::SelectWord() {
    const TextRange word = WordAt(Ex_AnsiToWide(lines.LineText(caretLine)), caretChar);
    Select({caretLine, word.first}, {caretLine, word.first + word.count});
}

void Ex_Edit::OnDrag(Point client) {
    if (inputMode == EditMode::Password) return;

    // The hit test sees nothing left of the view, so the text comes back to meet the pointer.
    if (const int x = ToLocal(client).x; x < 0) scrollX = std::min(scrollX - x, 0);
    Select(Anchor(), HitTest(client));
    caretRect = CaretRect(Caret(), true);
    // A press that merely trembles leaves its caret on the screen.
    if (!HasSelection() && caretRect == oldCaretRect) return;
    oldCaretRect = caretRect;
    Paint();
}

void Ex_Edit::ShowContextMenu() {
    if (inputMode == EditMode::Password) return;

    const bool writable = inputMode != EditMode::ReadOnly;
    EnableItem(kCutItem, writable && HasSelection());
    EnableItem(kCopyItem, HasSelection());
    EnableItem(kPasteItem, writable && !ClipboardText(Hwnd()).empty());
    EnableItem(kSelectAllItem, lines.ByteLength() > 0);
    Ex_EditContextMenu.Popup(Hwnd());
}
