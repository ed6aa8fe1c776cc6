// Changes of the text, and what is done with the selection.
#include "controls/edit/edit.h"

#include <algorithm>

#include "base/code_page.h"
#include "controls/edit/clipboard.h"

std::string Ex_Edit::SelectedText() const {
    return lines.TextRange(ByteOffset(Anchor()), ByteOffset(Caret()));
}

void Ex_Edit::InsertText(std::string_view text) {
    if (!Handle() || inputMode == EditMode::ReadOnly || text.empty()) return;

    DeleteSelection(true);
    const int position = ByteOffset(Caret());
    const int lengthBefore = lines.ByteLength();
    lines.InsertAt(position, text, multiLine);
    // The store may have taken less than it was given.
    SetCaret(lines.PositionOf(position + lines.ByteLength() - lengthBefore));

    LayoutLines();
    if (caretLine == lines.LineCount()) ScrollToEnd();
    ShowCaretMove(multiLine ? MeasuredHeight(text) : 0);
    RaiseChanged();
}

int Ex_Edit::MeasuredHeight(std::string_view text) const {
    const auto box = Ex_MeasureString(Ex_ElementGraphics(), Ex_AnsiToWide(text), font,
                                      stringFormat.Format(), MeasuringRect(viewRect, scrollBars));
    return box ? Trunc(box->height) : lines.LineHeight();
}

bool Ex_Edit::DeleteSelection(bool quiet) {
    if (inputMode == EditMode::ReadOnly) return true;
    if (!HasSelection()) return false;

    lines.DeleteRange(ByteOffset(Anchor()), ByteOffset(Caret()));
    SetCaret(std::min(Anchor(), Caret()));
    LayoutLines();
    ShowCaretMove();
    if (!quiet) RaiseChanged();
    return true;
}

void Ex_Edit::Backspace() {
    if (DeleteSelection()) return;
    Select(Caret(), Before(Caret()));
    DeleteSelection();
}

void Ex_Edit::SelectAll() {
    Select({}, EndOfText());
    ScrollToEnd();
    UpdateCaretRect(false);
    Paint();
}

// False when nothing has reached the clipboard, so that a cut cannot lose the text.
bool Ex_Edit::CopySelection() const {
    return HasSelection() && SetClipboardText(Hwnd(), SelectedText());
}
