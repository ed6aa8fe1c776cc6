// The window procedure and the private messages.
#include "engine/tree/compositor.h"
#include "engine/window/native_window.h"
#include "engine/window/window.h"

namespace {

// A message's handler answers this to have the message go on to the window's own procedure.
constexpr std::optional<LRESULT> kPassOn;

}  // namespace

LRESULT CALLBACK Ex_Window::SubclassProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
    const auto next = reinterpret_cast<WNDPROC>(kProcedureAfterHost.Get(window));
    Ex_Window* host = Ex_WindowFromHwnd(window);
    if (host && id != WM_NCDESTROY) return host->WindowProc({id, wParam, lParam});

    // The last chance to let go, should a hook have kept WM_DESTROY from the host.
    if (host) host->OnDestroy();
    // Reached also after the host has let go, while a later subclasser keeps this procedure in
    // the chain.
    if (id == WM_NCDESTROY) kProcedureAfterHost.Remove(window);
    return next ? CallWindowProcW(next, window, id, wParam, lParam)
                : DefWindowProcW(window, id, wParam, lParam);
}

LRESULT Ex_Window::WindowProc(const Message& message) {
    const auto alive = Watch();
    const auto passOn = [&message, window = hwnd, procedure = oldWndProc]() -> LRESULT {
        if (!IsWindow(window)) return 0;
        return CallWindowProcW(procedure, window, message.id, message.wParam, message.lParam);
    };

    // Held while it runs, since it may replace itself or end the host.
    if (const std::shared_ptr<const MessageHook> hook = onMessage) {
        const LRESULT answer = (*hook)(hwnd, message);
        if (answer != kUnhandled) return answer;
    }
    if (!alive) return passOn();

    if (message.id == WM_SETTEXT) {
        const LRESULT accepted = passOn();
        const auto* title = reinterpret_cast<const wchar_t*>(message.lParam);
        if (alive && accepted == TRUE && (captionFlags & EXCF_TITLE)) {
            captionTitle.TextW(title ? title : L"");
        }
        return accepted;
    }

    const std::optional<LRESULT> answer =
        message.id < WM_USER ? OnWindowMessage(message) : OnPrivateMessage(message);
    return answer ? *answer : passOn();
}

std::optional<LRESULT> Ex_Window::OnWindowMessage(const Message& message) {
    switch (message.id) {
        case WM_DESTROY: OnDestroy(); break;
        case WM_SIZE: OnSize(message.wParam); break;
        case WM_ACTIVATE: OnActivate(message); break;
        case WM_PAINT: Ex_PaintFromBackBuffer(); break;
        case WM_ERASEBKGND: return TRUE;  // the back buffer covers everything
        case WM_CLOSE:
            if (closing) return 0;
            OnClose();
            break;
        case WM_SETCURSOR:
            if (reinterpret_cast<HWND>(message.wParam) != hwnd) break;
            OnSetCursor();
            return TRUE;
        case WM_GETMINMAXINFO:
            OnGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(message.lParam));
            return 0;
        case WM_STYLECHANGED: Ex_ClearWindowStyle(hwnd, WS_DLGFRAME | WS_BORDER); break;
        case WM_NCCALCSIZE: return message.wParam ? 1 : kPassOn;  // all of it is client area
        case WM_NCACTIVATE: return TRUE;
        case WM_TIMER: Ex_Dispatch(FindElement(message.wParam), message); break;

        case WM_KEYDOWN: OnKeyDown(message); break;
        case WM_SYSCHAR: return OnSysChar(message) ? 0 : kPassOn;
        case WM_KEYUP:
        case WM_CHAR:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
        case WM_MOUSEWHEEL:
        case WM_COMMAND:
        case WM_IME_COMPOSITION: Ex_Dispatch(focus, message); break;

        case WM_MOUSEMOVE:
            if (!trackingMouse) trackingMouse = Ex_TrackMouseLeave(hwnd);
            [[fallthrough]];
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP: OnMouse(message); break;
        case WM_LBUTTONDBLCLK:
            SendMessageW(hwnd, WM_LBUTTONDOWN, EX_DBLCLK_VALUE, message.lParam);
            return 0;
        case WM_MOUSELEAVE: OnMouseLeave(message); break;
        default: break;
    }
    return kPassOn;
}

std::optional<LRESULT> Ex_Window::OnPrivateMessage(const Message& message) {
    switch (message.id) {
        case EXM_DELIVER: return OnDeliver(message);
        case EXM_MOVED: return OnElementMoved(message);
        case EXM_INVALIDATE:
            OnInvalidate(message);
            return message.wParam == static_cast<WPARAM>(RepaintMode::Now) ? 0 : kPassOn;
        case EXM_MNEMONIC: {
            Ex_Element* element = FindElement(message.wParam);
            if (element) SetMnemonic(*element, static_cast<char>(message.lParam));
            return element ? 1 : 0;
        }
        case EXM_SETFOCUS:
            if (Ex_Element* element = FindElement(static_cast<UINT_PTR>(message.lParam))) {
                SetFocusElement(*element);
            }
            break;
        case EXM_PRESENT: Present(); break;
        default: break;
    }
    return kPassOn;
}

void Ex_Window::OnSize(WPARAM reason) {
    const Size newSize = WindowBounds(hwnd).Extent();
    if (reason == SIZE_MINIMIZED || newSize == size) return;

    const auto alive = Watch();
    size = newSize;
    Raise(onResized, hwnd, newSize);
    if (!alive) return;
    CreateBuffers();
    Redraw({.quietRedraw = true});
}

void Ex_Window::OnClose() {
    const auto alive = Watch();
    closing = true;
    Ex_PlayCloseEffect();
    if (alive) ShowWindow(hwnd, SW_HIDE);
    if (alive) closing = false;
}

void Ex_Window::OnSetCursor() const {
    SetCursor(hover && hover->Cursor() ? hover->Cursor() : defaultCursor);
}

void Ex_Window::Ex_PaintFromBackBuffer() const {
    PAINTSTRUCT paint{};
    BeginPaint(hwnd, &paint);
    // While the window is layered, if only for an effect, the system keeps its look.
    if (!Ex_HasWindowStyle(hwnd, WS_EX_LAYERED, StyleWord::Extended)) {
        CopyArea(windowDc.get(), *memDc, Ex_RectToXywh(paint.rcPaint));
    }
    EndPaint(hwnd, &paint);
}

// Sends or posts a private message whose record travels as a ticket. A sent message answers the
// window's answer, a posted one whether it is on its way; either answers 0 once the host is gone.
template <class Record>
LRESULT Ex_Window::Carry(Tickets<Record>& tickets, Carriage carriage, UINT id, WPARAM wParam,
                         Record record) {
    const auto alive = Watch();
    if (!alive) return 0;

    const LPARAM ticket = tickets.Issue(std::move(record));
    if (carriage == Carriage::Post) {
        if (PostMessageW(hwnd, id, wParam, ticket)) return TRUE;
        tickets.Redeem(ticket);
        return FALSE;
    }
    const LRESULT answer = SendMessageW(hwnd, id, wParam, ticket);
    // A hook may have kept the message from us.
    if (alive) tickets.Redeem(ticket);
    return answer;
}

LRESULT Ex_Window::Ex_SendElementMessage(Ex_Element& element, const Message& message) {
    return Carry(deliveries, Carriage::Send, EXM_DELIVER, element.Id(),
                 Delivery{element.Watch(), message});
}

bool Ex_Window::PostElementMessage(Ex_Element& element, const Message& message) {
    return Carry(deliveries, Carriage::Post, EXM_DELIVER, element.Id(),
                 Delivery{element.Watch(), message}) != FALSE;
}

void Ex_Window::SendInvalidate(const RectF& area, RepaintMode mode) {
    Carry(invalidAreas, Carriage::Send, EXM_INVALIDATE, static_cast<WPARAM>(mode), area);
}

void Ex_Window::Ex_PostInvalidate(const RectF& area, RepaintMode mode) {
    Carry(invalidAreas, Carriage::Post, EXM_INVALIDATE, static_cast<WPARAM>(mode), area);
}

LRESULT Ex_Window::OnDeliver(const Message& message) {
    const std::optional<Delivery> delivery = deliveries.Redeem(message.lParam);
    if (!delivery) return 0;

    Ex_Element* element = delivery->element.Get();
    if (element && delivery->message.id == EXM_HIDDEN) ToolFollows(*element);
    return Ex_Dispatch(element, delivery->message);
}

void Ex_Window::OnInvalidate(const Message& message) {
    if (const std::optional<RectF> area = invalidAreas.Redeem(message.lParam)) {
        QueueRepaint(*area, static_cast<RepaintMode>(message.wParam));
    }
}

// Answers 0 when the repaint has had to be put off.
LRESULT Ex_Window::OnElementMoved(const Message& message) {
    const auto alive = Watch();
    const auto element = WatchElement(FindElement(message.wParam));
    if (!element) return 0;

    const RectF from = element->OldRect();
    const RectF to = element->Rect();
    Ex_Dispatch(element.Get(), {EXM_MOVED});
    if (alive && element) ToolFollows(*element);
    if (!alive || message.lParam != 1) return 1;

    const bool wasBusy = Busy();
    Ex_RepaintArea(*this, from);
    if (alive) Ex_RepaintArea(*this, to);
    return wasBusy ? 0 : 1;
}
