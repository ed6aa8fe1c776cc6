// Creation, properties and the element procedure.
#include "controls/edit/edit.h"

#include "controls/edit/input_method.h"

namespace {

Ex_StringFormat EditFormat(bool wraps) {
    constexpr int kFlags = Gdiplus::StringFormatFlagsNoFontFallback |
                           Gdiplus::StringFormatFlagsMeasureTrailingSpaces |
                           Gdiplus::StringFormatFlagsNoClip;
    // Spaces are shown as TABs, so the distance between the stops is the width of a space.
    constexpr float kFirstTabOffset = 1;
    constexpr float kTabDistance = 8;

    Ex_StringFormat format;
    if (!format.Create(wraps ? kFlags | Gdiplus::StringFormatFlagsLineLimit : kFlags)) {
        return format;
    }
    format.Trimming(Gdiplus::StringTrimmingNone);
    format.Format()->SetTabStops(kFirstTabOffset, 1, &kTabDistance);
    return format;
}

}  // namespace

Ex_Element* Ex_Edit::Create(ElementParent where, const RectI& bounds, const EditOptions& options) {
    if (Handle()) return this;

    multiLine = options.multiLine;
    inputMode = options.inputMode;
    passwordChar = options.passwordChar;
    lines.SetText(options.text, multiLine, inputMode, passwordChar);
    scrollBars = multiLine ? options.scrollBars : EditScrollBars::None;

    font = ElementFont(options.font);
    stringFormat = EditFormat(scrollBars == EditScrollBars::Vertical);
    SetTextColor(options.textColor);
    backColor = options.backColor;
    border = options.border;
    return CreateElement(where, bounds,
                         {.kind = EXK_EDIT, .visible = options.visible, .cursor = IDC_IBEAM});
}

std::string Ex_Edit::Text() {
    const auto alive = Watch();
    const auto* text = reinterpret_cast<const char*>(SendMsg(WM_GETTEXT));
    return alive && text ? text : "";
}

void Ex_Edit::Text(std::string_view value, bool toEnd) {
    const std::string terminated(value);
    SendMsg(WM_SETTEXT, reinterpret_cast<WPARAM>(terminated.c_str()), toEnd);
}

void Ex_Edit::SetTextColor(Argb color) {
    SetAndUpdate(textBrush, std::make_unique<Gdiplus::SolidBrush>(color));
}

void Ex_Edit::InputMode(EditMode value) {
    const bool masksDifferently =
        (inputMode == EditMode::Password) != (value == EditMode::Password);
    inputMode = value;
    if (!masksDifferently || !Handle()) return;

    lines.SetText(lines.Text(), multiLine, inputMode, passwordChar);
    SetCaret(Caret());
    LayoutLines();
    ShowCaretMove();
}

void Ex_Edit::RaiseChanged() {
    Raise(onChanged, Parent(), *this);
}

LRESULT Ex_Edit::ElementProc(const Message& message) {
    const auto alive = Watch();
    const LRESULT answer = HookProc(message);
    if (answer != kUnhandled || !alive) return answer;

    switch (message.id) {
        case WM_CREATE: OnCreate(); break;
        case WM_DESTROY: OnDestroy(); break;
        case WM_PAINT: Paint(); break;
        case WM_SETTEXT:
            OnSetText(reinterpret_cast<const char*>(message.wParam), message.lParam == 1);
            break;
        case WM_GETTEXT: return reinterpret_cast<LRESULT>(lines.TextData());
        case WM_KEYDOWN: return OnKeyDown(message.wParam, false);
        case WM_COMMAND: return OnKeyDown(message.wParam, true);
        case WM_CHAR: OnChar(message.wParam); break;
        case WM_IME_COMPOSITION:
            if (message.lParam & GCS_RESULTSTR) OnImeResult();
            break;
        case WM_TIMER: DrawCaret(!caretShown, false); break;
        case WM_MOUSEMOVE:
            if (message.wParam == Id()) OnDrag(message.Position());
            break;
        case WM_LBUTTONDOWN: OnLeftDown(message); break;
        case WM_LBUTTONUP: DrawCaret(HasFocus(), true); break;
        case WM_RBUTTONUP: ShowContextMenu(); break;
        case WM_MOUSEWHEEL: OnMouseWheel(GET_WHEEL_DELTA_WPARAM(message.wParam)); break;
        case EXM_SETFOCUS: OnSetFocus(); break;
        case EXM_KILLFOCUS: OnKillFocus(); break;
        case EXM_RESIZED: OnResized(); break;
        case EXM_ALPHACHANGED: SetScrollBarAlpha(static_cast<int>(message.lParam)); break;
        default: break;
    }
    return kUnhandled;
}

void Ex_Edit::OnCreate() {
    firstVisibleLine = 1;
    SetCaret({});
    if (multiLine) CreateScrollBars();
    Paint(true);
    CreateSystemCaretUnlessTaken();
    UpdateCaretRect(false);
}

void Ex_Edit::OnDestroy() {
    RestoreInputMethod();
    DestroySystemCaret();
    lines.SetText("", multiLine, inputMode, passwordChar);
    stringFormat.Delete();
    font = {};
    scrollX = scrollY = 0;
    SetCaret({0, 0});
    caretShown = clickPending = false;
    imeEcho.clear();
}

void Ex_Edit::OnSetText(const char* text, bool toEnd) {
    lines.SetText(text ? text : "", multiLine, inputMode, passwordChar);
    LayoutLines();
    scrollX = scrollY = 0;
    SetCaret(toEnd ? EndOfText() : EditPosition{});
    if (toEnd) ScrollToEnd();
    UpdateCaretRect(toEnd);
    Paint();
    if (!HasFocus()) StopTimer();
    RaiseChanged();
}

void Ex_Edit::OnSetFocus() {
    // The message comes a second time when the window is activated during a press.
    if (inputMode != EditMode::Normal && !savedImc) savedImc = Ex_ImeDetach(Hwnd());
    StartTimer(kBlinkMilliseconds);
    Paint();
    CreateSystemCaret();
    DrawCaret(true, true);
}

void Ex_Edit::OnKillFocus() {
    RestoreInputMethod();
    StopTimer();
    SetCaret(Caret());
    DrawCaret(false, false);
    Paint();
}

void Ex_Edit::OnResized() {
    Paint(true);
    UpdateCaretRect(false);
}
