// Routes the mouse to the elements. Every message to an element and every routine may end the
// element or the host, hence the watches.
#include <utility>

#include "engine/window/native_window.h"
#include "engine/window/window.h"

namespace {

constexpr int kCaptionHeight = 30;

bool IsWithin(const Ex_Element* element, const Ex_Element& outer) {
    for (; element; element = element->Parent()) {
        if (element == &outer) return true;
    }
    return false;
}

// Whether the element, and every element that it lies in, is visible.
bool IsShown(const Ex_Element& element) {
    for (const Ex_Element* outer = &element; outer; outer = outer->Parent()) {
        if (!outer->Visible()) return false;
    }
    return true;
}

struct SizingZone {
    WPARAM edge;
    LPCWSTR cursor;
};

std::optional<SizingZone> Ex_SizingZone(Point point, Size size) {
    constexpr int kNarrow = 8;
    constexpr int kWide = 10;

    const bool atLeftCorner = point.x < kWide;
    const bool atRight = size.width - point.x < kWide;
    if (point.y < kNarrow) {
        if (atLeftCorner) return SizingZone{WMSZ_TOPLEFT, IDC_SIZENWSE};
        if (atRight) return SizingZone{WMSZ_TOPRIGHT, IDC_SIZENESW};
        return SizingZone{WMSZ_TOP, IDC_SIZENS};
    }
    if (size.height - point.y < kWide) {
        if (atLeftCorner) return SizingZone{WMSZ_BOTTOMLEFT, IDC_SIZENESW};
        if (atRight) return SizingZone{WMSZ_BOTTOMRIGHT, IDC_SIZENWSE};
        return SizingZone{WMSZ_BOTTOM, IDC_SIZENS};
    }
    if (point.x < kNarrow) return SizingZone{WMSZ_LEFT, IDC_SIZEWE};
    if (atRight) return SizingZone{WMSZ_RIGHT, IDC_SIZEWE};
    return {};
}

// Returns when the button is released.
void DragWindow(HWND window) {
    SendMessageW(window, WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

void ToggleMaximize(HWND window) {
    SendMessageW(window, WM_SYSCOMMAND, IsZoomed(window) ? SC_RESTORE : SC_MAXIMIZE, 0);
    DragWindow(window);
}

}  // namespace

void Ex_Window::OnMouse(const Message& message) {
    if (Busy() || OnBorderSizing(message)) return;
    if (captured) return OnCapturedMouse(message);

    const auto alive = Watch();
    const auto target = WatchElement(Ex_HitTest(lastElement, message.Position()));
    if (hover != target.Get()) MouseLeaves(hover, target.Get(), message);
    if (!alive) return;

    switch (message.id) {
        case WM_MOUSEMOVE:
            if (hover != target.Get()) MouseEnters(target.Get(), hover, message);
            break;
        case WM_LBUTTONDOWN: OnLeftDown(target, message); break;
        case WM_RBUTTONDOWN: RaiseHostEvent(onRightDown, target.Get(), message); break;
        case WM_RBUTTONUP: RaiseHostEvent(onRightUp, target.Get(), message); break;
        default: break;
    }

    Ex_Dispatch(target.Get(), message);
    if (alive) hover = target.Get();
}

bool Ex_Window::OnBorderSizing(const Message& message) {
    if (!resizable || captured || IsZoomed(hwnd)) return false;
    if (message.id != WM_MOUSEMOVE && message.id != WM_LBUTTONDOWN) return false;
    const std::optional<SizingZone> zone = Ex_SizingZone(message.Position(), size);
    if (!zone) return false;

    const auto alive = Watch();
    SetCursor(LoadCursorW(nullptr, zone->cursor));
    Ex_Dispatch(std::exchange(hover, nullptr), {EXM_MOUSELEAVE});
    if (alive && message.id == WM_LBUTTONDOWN) {
        SendMessageW(hwnd, WM_SYSCOMMAND, SC_SIZE | zone->edge, 0);
    }
    return true;
}

// An element can tell that it holds the mouse from finding its own Id in wParam.
void Ex_Window::OnCapturedMouse(const Message& message) {
    const auto alive = Watch();
    Ex_Dispatch(pressed, {message.id, pressed->Id(), message.lParam});
    if (alive && message.id == WM_LBUTTONUP) OnRelease(message);
}

void Ex_Window::OnRelease(const Message& message) {
    const auto alive = Watch();
    const auto released = WatchElement(pressed);
    RaiseHostEvent(onLeftUp, pressed, message);
    if (alive) ReleaseCapture();
    if (!alive) return;

    const auto target = WatchElement(Ex_HitTest(lastElement, message.Position()));
    // The press ends first: a click may run a loop in which the mouse moves on and presses again.
    captured = false;
    pressed = nullptr;
    hover = target.Get();

    if (released && target.Get() == released.Get()) {
        Notify(target.Get(), {EXM_CLICK, target->Id(), message.lParam}, onClick, message);
    } else if (released && released->Visible()) {
        MouseLeaves(released.Get(), target.Get(), message);
        if (alive) MouseEnters(target.Get(), released.Get(), message);
    }
}

void Ex_Window::OnLeftDown(const Watched<Ex_Element>& target, const Message& message) {
    const auto alive = Watch();
    Ex_TakeKeyboardFocus(hwnd);
    const bool asksForPress = target && Ex_Dispatch(target.Get(), {EXM_CANPRESS}) != kUnhandled;
    if (!alive) return;

    if (target && (asksForPress || target->Focusable())) {
        TakePress(target, message);
    } else {
        OnUntakenPress(target.Get(), message);
    }
}

void Ex_Window::TakePress(const Watched<Ex_Element>& target, const Message& message) {
    // The host outlives its elements, so it is enough to watch the target.
    RaiseHostEvent(onLeftDown, target.Get(), message);
    if (!target) return;

    captured = true;
    pressed = target.Get();
    if (target->Focusable() && target.Get() != focus) FocusByPress(target, message);
    if (target && message.IsDoubleClick()) RaiseHostEvent(onDoubleClick, target.Get(), message);
    if (target && captured) SetCapture(hwnd);
}

void Ex_Window::FocusByPress(const Watched<Ex_Element>& target, const Message& message) {
    const auto previous = WatchElement(std::exchange(focus, target.Get()));
    focusCue = nullptr;
    Notify(previous.Get(), {EXM_KILLFOCUS, message.wParam, ElementParam(target.Get())}, onFocusLost,
           message);
    if (!target) return;
    Notify(target.Get(), {EXM_SETFOCUS, message.wParam, ElementParam(previous.Get())},
           onFocusGained, message);
}

void Ex_Window::OnUntakenPress(const Ex_Element* target, const Message& message) {
    const bool onCaption = target ? target == &captionTitle : message.Position().y < kCaptionHeight;
    if (message.IsDoubleClick() && onCaption && (captionFlags & EXCF_MAXIMIZE)) {
        ToggleMaximize(hwnd);
    } else if (dragByBackground && (target || !message.IsDoubleClick())) {
        DragWindow(hwnd);
    }
}

void Ex_Window::MouseLeaves(Ex_Element* element, const Ex_Element* next, const Message& message) {
    if (!element || !element->Visible()) return;
    Notify(element, {EXM_MOUSELEAVE, message.wParam, ElementParam(next)}, onMouseLeave, message);
}

void Ex_Window::MouseEnters(Ex_Element* element, const Ex_Element* previous,
                            const Message& message) {
    const auto entered = WatchElement(element);
    Notify(element, {EXM_MOUSEENTER, message.wParam, ElementParam(previous)}, onMouseEnter,
           message);
    if (entered) SetElementTooltip(element);
}

void Ex_Window::OnMouseLeave(const Message& message) {
    const auto alive = Watch();
    trackingMouse = false;
    // A drag goes on outside the window. Without the capture its release would never arrive, and
    // the element would go on following the mouse.
    if (captured) return;
    // Only our own capture: by now it may be a popup that holds the mouse.
    if (GetCapture() == hwnd) ReleaseCapture();
    if (!alive || !hover) return;

    Notify(hover, {EXM_MOUSELEAVE, message.wParam, message.lParam}, onMouseLeave, {});
    if (alive) hover = nullptr;
}

void Ex_Window::OnActivate(const Message& message) {
    const auto alive = Watch();
    if (!message.IsDeactivation()) {
        // Told that it lost the focus when its press was cut short, it learns that it has it
        // again, if it still has.
        const auto element = WatchElement(std::exchange(pressCutShort, nullptr));
        if (element && element->HasFocus() && alive) {
            Ex_Dispatch(element.Get(), {EXM_SETFOCUS, message.wParam, message.lParam});
        }
        return;
    }

    Ex_Dispatch(hover, {EXM_MOUSELEAVE, 0, message.lParam});
    if (!alive || !pressed) return;

    // Whatever window is being activated takes the mouse: the press is over, and its release,
    // if this window ever sees it, makes no click.
    const auto element = WatchElement(std::exchange(pressed, nullptr));
    captured = false;
    if (GetCapture() == hwnd) ReleaseCapture();
    Ex_Dispatch(element.Get(), {EXM_KILLFOCUS, 0, message.lParam});
    if (alive) pressCutShort = element.Get();
}

// Tells the element first and the host's routine afterwards.
void Ex_Window::Notify(Ex_Element* element, const Message& notice, const HostRoutine& routine,
                       const Message& cause) {
    const auto alive = Watch();
    const auto subject = WatchElement(element);
    Ex_Dispatch(element, notice);
    if (alive) RaiseHostEvent(routine, subject.Get(), cause);
}

void Ex_Window::RaiseHostEvent(const HostRoutine& routine, Ex_Element* element,
                               const Message& cause) {
    Raise(routine, HostEvent{hwnd, element, cause.wParam, cause.lParam,
                             element ? element->Kind() : EXK_NONE});
}

void Ex_Window::SetElementTooltip(const Ex_Element* element, std::optional<std::string_view> text) {
    if (!element || !tooltipWnd) return;
    const std::string_view tip = text.value_or(element->Tooltip());
    tooltipWnd->SetTool(element->Rect(), tip);
    toolElement = tip.empty() ? nullptr : element;
}

void Ex_Window::ToolFollows(const Ex_Element& changed) {
    if (!toolElement || !IsWithin(toolElement, changed)) return;
    if (IsShown(*toolElement)) {
        tooltipWnd->MoveTool(toolElement->Rect());
    } else {
        DropTool();
    }
}

void Ex_Window::DropTool() {
    if (tooltipWnd) tooltipWnd->RemoveTool();
    toolElement = nullptr;
}
