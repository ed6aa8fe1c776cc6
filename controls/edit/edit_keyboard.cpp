// Keys, typed characters and the input method.
#include "controls/edit/edit.h"

#include <utility>

#include "base/code_page.h"
#include "controls/edit/clipboard.h"
#include "controls/edit/input_method.h"
#include "engine/window/native_window.h"

namespace {

// Printable ASCII. Everything beyond it comes from the input method, as a whole text; the codes
// below the space come from Ctrl with a letter or a sign, and from Esc, and show nothing.
bool IsTypeable(WPARAM code) {
    return code >= ' ' && code <= '~';
}

bool Accepts(EditMode mode, char typed, std::string_view text) {
    const bool inInteger = (typed >= '0' && typed <= '9') || typed == '-';
    switch (mode) {
        case EditMode::Integer: return inInteger;
        case EditMode::Decimal:
            return inInteger || typed == '/' || (typed == '.' && text.find('.') == text.npos);
        default: return true;
    }
}

}  // namespace

// The commands of the context menu are the letters that do the same with Ctrl.
LRESULT Ex_Edit::OnKeyDown(WPARAM key, bool fromMenu) {
    imeEcho.clear();
    return fromMenu || IsHeld(VK_CONTROL) ? OnCommand(key) : OnPlainKey(key);
}

LRESULT Ex_Edit::OnCommand(WPARAM letter) {
    if (inputMode == EditMode::Password) return 0;

    switch (letter) {
        case 'A': SelectAll(); break;
        case 'C': CopySelection(); break;
        case 'V': InsertText(ClipboardText(Hwnd())); break;
        case 'X':
            if (inputMode == EditMode::ReadOnly) return kUnhandled;
            if (CopySelection()) DeleteSelection();
            break;
        default: return kUnhandled;
    }
    return 0;
}

LRESULT Ex_Edit::OnPlainKey(WPARAM key) {
    switch (key) {
        case VK_RETURN:
            if (multiLine) InsertText(kLineBreak);
            break;
        case VK_BACK: Backspace(); break;
        case VK_DELETE: DeleteSelection(); break;
        case VK_HOME: MoveCaret({caretLine, 0}); break;
        case VK_END: MoveCaret(EndOfLine(caretLine)); break;
        case VK_LEFT: MoveCaret(Before(Caret())); break;
        case VK_RIGHT: MoveCaret(After(Caret())); break;
        case VK_UP:
        case VK_DOWN:
            if (multiLine) MoveCaret(LinesFrom(Caret(), key == VK_UP ? -1 : 1));
            break;
        case VK_SPACE: break;  // left unhandled, the window would take it for a click
        default: return kUnhandled;
    }
    return 0;
}

void Ex_Edit::MoveCaret(EditPosition position) {
    const bool extends = IsHeld(VK_SHIFT) && inputMode != EditMode::Password;
    Select(extends ? Anchor() : position, position);
    ShowCaretMove();
}

void Ex_Edit::OnChar(WPARAM code) {
    if (!IsTypeable(code)) return;

    const char typed = static_cast<char>(code);
    if (imeEcho.starts_with(typed)) {
        imeEcho.erase(0, 1);
    } else if (Accepts(inputMode, typed, lines.Text())) {
        InsertText({&typed, 1});
    }
}

// Windows goes on to send each character of the result as WM_CHAR, where the letters and digits
// among Chinese characters would be typed a second time.
void Ex_Edit::OnImeResult() {
    const std::string result = Ex_ImeResultText(Hwnd());
    for (const wchar_t unit : Ex_AnsiToWide(result)) {
        if (IsTypeable(unit)) imeEcho += static_cast<char>(unit);
    }
    InsertText(result);
}

void Ex_Edit::RestoreInputMethod() {
    if (savedImc) Ex_ImeAttach(Hwnd(), std::exchange(savedImc, nullptr));
}
