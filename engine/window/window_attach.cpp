// Taking a window over, its caption, and letting go again.
#include <algorithm>
#include <array>

#include "base/message_loop.h"
#include "engine/startup.h"
#include "engine/window/frame.h"
#include "engine/window/native_window.h"
#include "engine/window/window.h"

namespace {

constexpr std::array kButtonsFromTheRight{EXCF_CLOSE,  EXCF_MAXIMIZE, EXCF_MINIMIZE, EXCF_EXTRA1,
                                          EXCF_EXTRA2, EXCF_EXTRA3,   EXCF_EXTRA4};
constexpr RectI kIconBounds{11, 11, 16, 16};
constexpr int kButtonTop = 7;
constexpr int kButtonPitch = 28;
constexpr int kCloseButtonExtra = 12;
constexpr int kTitleTop = 10;
constexpr int kTitleHeight = 20;

unsigned CaptionFlagsFor(HWND window, unsigned asked) {
    unsigned flags = (asked & ~EXCF_FROMSTYLE) | EXCF_SHADOW;
    if (asked & EXCF_FROMSTYLE) {
        flags |= EXCF_ICON | EXCF_TITLE | EXCF_CLOSE;
        if (Ex_HasWindowStyle(window, WS_MAXIMIZEBOX)) flags |= EXCF_MAXIMIZE;
        if (Ex_HasWindowStyle(window, WS_MINIMIZEBOX)) flags |= EXCF_MINIMIZE;
    }
    return flags;
}

WNDPROC WindowProcOf(HWND window) {
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
}

WNDPROC ReplaceWindowProc(HWND window, WNDPROC procedure) {
    return reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

}  // namespace

Ex_Window* Ex_WindowFromHwnd(HWND window) {
    // The property of another program's window is an address in that program.
    if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) return nullptr;
    return kWindowHost.Get(window);
}

Ex_Window::~Ex_Window() {
    OnDestroy();
}

bool Ex_Window::Attach(HWND window, const AttachOptions& options) {
    if (hwnd || !IsWindow(window) || Ex_WindowFromHwnd(window)) return false;

    lifetime.Begin();
    const auto alive = Watch();
    // The window hears of each change of its style, and so do the hooks, and any of them may end
    // it. Until the host's procedure is in the chain, only the window's absence tells, and the host
    // then lets go itself.
    const auto ended = [&] {
        if (!alive) return true;
        if (IsWindow(window)) return false;
        OnDestroy();
        return true;
    };
    hwnd = window;
    TakeOptions(options);
    kWindowHost.Set(hwnd, this);
    if (options.captionFlags != 0) Ex_SetWindowStyle(hwnd, WS_SYSMENU);
    if (ended()) return false;
    RemoveSystemFrame();
    if (ended()) return false;

    size = WindowBounds(hwnd).Extent();
    windowDc = DcOf(hwnd);
    CreateBuffers();
    if (IsLayered()) Ex_SetWindowStyle(hwnd, WS_EX_LAYERED, StyleWord::Extended);
    if (ended()) return false;
    redrawQueue.Init(*this);
    if (const UINT_PTR next = kProcedureAfterHost.Get(hwnd)) {
        // Still in the chain from an earlier attachment, the host's procedure serves again.
        oldWndProc = reinterpret_cast<WNDPROC>(next);
    } else {
        oldWndProc = ReplaceWindowProc(hwnd, SubclassProc);
        kProcedureAfterHost.Set(hwnd, reinterpret_cast<UINT_PTR>(oldWndProc));
    }

    {
        const BusyScope whileBuilding(*this);
        CreateCaption();
        Redraw({options.bkImage, options.bkColor, PresentMode::None});
    }
    // A routine of the first redraw may have destroyed the window, or the host.
    if (!alive) return false;

    if (IsLayered()) Present();
    if (!alive) return false;
    // The tooltip is a window of its own, which the thread's hooks hear being made.
    auto tooltip = std::make_unique<TooltipWindow>(hwnd);
    if (!alive) return false;
    tooltipWnd = std::move(tooltip);
    if (resizable) Ex_SetWindowStyle(hwnd, WS_THICKFRAME);
    return static_cast<bool>(alive);
}

void Ex_Window::TakeOptions(const AttachOptions& options) {
    captionFlags = CaptionFlagsFor(hwnd, options.captionFlags);
    alpha = options.alpha;
    bkLayout = options.bkLayout;
    frameStyle = options.frameStyle;
    spareOption = options.spareOption;
    resizable = options.resizable.value_or(Ex_HasWindowStyle(hwnd, WS_THICKFRAME));
    dragByBackground = options.dragByBackground;
    edgeGlow = options.edgeGlow;
    blurBehind = options.blurBehind ? *options.blurBehind && IsLayered() : SystemCanBlur();
    margins = options.margins;
    skinParent = options.skinParent;
    defaultCursor = Ex_DefaultCursor;
}

void Ex_Window::RemoveSystemFrame() {
    constexpr DWORD kFrameStyles = WS_THICKFRAME | WS_DLGFRAME | WS_BORDER;
    const bool hadFrame = Ex_HasWindowStyle(hwnd, kFrameStyles);

    DWORD unwanted = kFrameStyles;
    if (!(captionFlags & EXCF_MINIMIZE)) unwanted |= WS_MINIMIZEBOX;
    if (!(captionFlags & EXCF_MAXIMIZE)) unwanted |= WS_MAXIMIZEBOX;
    Ex_SetWindowStyle(hwnd, WS_POPUP);
    Ex_ClearWindowStyle(hwnd, unwanted);

    // Until it is told, the system keeps the old frame's room out of the client area.
    if (hadFrame) {
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void Ex_Window::CreateBuffers() {
    memDc = Ex_CreateBackBuffer(size);
    bkDc = Ex_CreateBackBuffer(size);
    Ex_EnsureScratchBuffer(size);
}

// The title and the buttons get their places from LayoutCaption.
void Ex_Window::CreateCaption() {
    if (captionFlags & EXCF_ICON) {
        captionIcon.CreateFromIcon(hwnd, kIconBounds, Ex_GetWindowIcon(hwnd, ICON_SMALL));
        captionIcon.Focusable(false);
    }
    if (captionFlags & EXCF_TITLE) {
        captionTitle.Create(hwnd, {},
                            {.text = Ex_GetWindowTitle(hwnd),
                             .textColor = White(250),
                             .autoContrast = true,
                             .trimming = Gdiplus::StringTrimmingEllipsisCharacter,
                             .textEffect = Glow::Soft});
    }
    for (const unsigned kind : kButtonsFromTheRight) {
        if (!(captionFlags & kind)) continue;
        captionButtons.emplace_back().Create(hwnd, AtOrigin(Ex_CaptionButton::ExtentOf(kind)),
                                             kind);
    }
}

void Ex_Window::LayoutCaption() {
    const auto alive = Watch();
    int x = size.width - kShadowMargin - (captionFlags & EXCF_CLOSE ? kCloseButtonExtra : 0);
    for (Ex_CaptionButton& button : captionButtons) {
        x -= kButtonPitch;
        button.Move({.x = x, .y = kButtonTop}, false);
        if (!alive) return;
    }

    const int left = captionFlags & EXCF_ICON ? kIconBounds.Right() + 1 : kIconBounds.x;
    captionTitle.MoveTo({left, kTitleTop, x - left, kTitleHeight}, false);
}

void Ex_Window::OnGetMinMaxInfo(MINMAXINFO& limits) const {
    // A maximised window keeps its frame just off the screen.
    const RectI maximized = Inset(Ex_GetWorkArea(), -kElementShape.inset);
    limits.ptMaxPosition = {maximized.x, maximized.y};
    limits.ptMaxSize = {maximized.width, maximized.height};

    constexpr Size kSmallest{36, 38};
    const int closeExtra = captionFlags & EXCF_CLOSE ? kCloseButtonExtra - 1 : 0;
    const int buttons = kButtonPitch * static_cast<int>(captionButtons.size()) + closeExtra;
    limits.ptMinTrackSize = {kSmallest.width + buttons, kSmallest.height};
}

void Ex_Window::OnDestroy() {
    if (!Watch()) return;
    lifetime.End();

    // The tooltip has subclassed the window after us, so it lets go first. It cannot while its
    // procedure is still running, and cutting that out of the chain would leak its records.
    tooltipWnd.reset();
    if (WindowProcOf(hwnd) == SubclassProc) {
        ReplaceWindowProc(hwnd, oldWndProc);
        kProcedureAfterHost.Remove(hwnd);
    }
    StopFade();
    redrawQueue.Clear();
    if (GetCapture() == hwnd) ReleaseCapture();

    Ex_DestroyElements(firstElement);
    while (!elements.empty()) elements.back()->Destroy();
    captionButtons.clear();
    captionFlags = 0;
    deliveries.Clear();
    invalidAreas.Clear();

    elementClip.reset();
    bkImage.reset();
    memDc.reset();
    bkDc.reset();
    windowDc.reset();

    busy = 0;
    closing = trackingMouse = false;
    kWindowHost.Remove(hwnd);
    hwnd = nullptr;
    WakeLoop();
}

void Ex_Window::ForgetElement(Ex_Element& element, TreeKey) {
    if (toolElement == &element) DropTool();
    if (pressed == &element) captured = false;
    for (Ex_Element** role : {&pressed, &pressCutShort, &focus, &focusCue, &hover}) {
        if (*role == &element) *role = nullptr;
    }
    SetMnemonic(element, 0);
    std::erase(elements, &element);
}

Ex_Element* Ex_Window::AnyChildOf(const Ex_Element& parent) const {
    const auto found = std::ranges::find(elements, &parent, &Ex_Element::Parent);
    return found == elements.end() ? nullptr : *found;
}

Ex_Element* Ex_Window::FindElement(UINT_PTR id) const {
    const auto found = std::ranges::find(elements, id, &Ex_Element::Id);
    return found == elements.end() ? nullptr : *found;
}
