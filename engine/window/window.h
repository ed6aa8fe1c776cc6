#pragma once

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/handles.h"
#include "base/lifetime.h"
#include "base/win32.h"
#include "base/window_property.h"
#include "engine/drawing/back_buffer.h"
#include "engine/drawing/clip.h"
#include "engine/elements/caption_button.h"
#include "engine/elements/label.h"
#include "engine/elements/picture.h"
#include "engine/tree/element.h"
#include "engine/window/effect_frames.h"
#include "engine/window/redraw_queue.h"
#include "engine/window/tickets.h"
#include "engine/window/tooltip.h"
#include "engine/window/window_options.h"

struct HostEvent {
    HWND window;
    Ex_Element* element;  // may be null
    WPARAM wParam;
    LPARAM lParam;
    ElementKind kind;
};

using HostRoutine = std::function<void(const HostEvent&)>;
using PaintRoutine = std::function<void(HWND, Gdiplus::Graphics&, Size)>;
using ResizedRoutine = std::function<void(HWND, Size)>;
// Any answer but kUnhandled is the window procedure's.
using MessageHook = std::function<LRESULT(HWND, const Message&)>;

// The window host. It takes over an ordinary top-level window, draws all of it, and routes the
// window's input to a tree of elements. It lets go when the window is destroyed and can then be
// attached again; its event routines, closing effect and shadow colour stay.
class Ex_Window {
public:
    Ex_Window() = default;
    ~Ex_Window();
    Ex_Window(const Ex_Window&) = delete;
    Ex_Window& operator=(const Ex_Window&) = delete;

    // False when there is no such window, when it or this host is attached already, or when the
    // window or the host was ended on the way. Every step tells someone: the changes of the
    // window's style, its first presentation and the making of its tooltip reach the window's
    // procedures and the thread's hooks, and the first redraw the host's routines. A host that
    // answers false is left detached.
    bool Attach(HWND window, const AttachOptions& options = {});

    // Null unless attached.
    HWND Hwnd() const { return hwnd; }
    Watched<Ex_Window> Watch() { return lifetime.Watch(*this); }
    Size Extent() const { return size; }

    // The look. A new frame style or shadow colour shows at the next redraw.
    FrameKind FrameStyle() const { return frameStyle; }
    void FrameStyle(FrameKind value) { frameStyle = value; }
    void SetShadowColor(COLORREF color) { shadowColor = color; }
    COLORREF BkColor() const { return bkColor; }
    Gdiplus::Bitmap* BkImage() const { return bkImage.get(); }
    BackgroundLayout BkLayout() const { return bkLayout; }
    const RECT& Margins() const { return margins; }
    std::optional<int> Alpha() const { return alpha; }
    bool IsLayered() const { return alpha.has_value(); }
    bool BlurBehind() const { return blurBehind; }
    bool SpareOption() const { return spareOption; }
    unsigned CaptionFlags() const { return captionFlags; }

    // Draws everything anew: background, frame, caption and elements.
    void Redraw(const RedrawOptions& options = {});
    void LayoutCaption();
    // Shows an area of the back buffer, or all of it.
    void Present(std::optional<RectF> area = {});
    // While the window is busy, the areas wait in the queue.
    void QueueRepaint(const RectF& area, RepaintMode mode) { redrawQueue.Add(area, mode); }
    // Busy with a redraw, an effect, a fade or a `WhileBusy`, the window takes no mouse input and
    // composes nothing.
    bool Busy() const { return busy > 0; }
    // Keeps the window busy while the work runs, then repaints what waited meanwhile.
    void WhileBusy(const std::function<void()>& work);

    // Only while attached: the back buffer, and the window on the screen.
    BackBuffer& Ex_WindowBackBuffer() const { return *memDc; }
    Gdiplus::Graphics& Ex_WindowGraphics() const { return memDc->Graphics(); }
    HDC Ex_WindowScreenDC() const { return windowDc.get(); }
    // For work that elements may end the window in the middle of.
    BackBufferPtr SharedBackBuffer() const { return memDc; }
    // The back buffer as the last full redraw left it before the elements.
    const BackBuffer& BackgroundCopy() const { return *bkDc; }
    // The area inside the frame, where elements show; null where all of the window is.
    std::shared_ptr<const PixelClip> ElementClip() const { return elementClip; }

    // Messages are dispatched during an effect, so the window may be gone afterwards.
    void ShowAnimated(WindowEffect effect, int milliseconds = 200);
    void SetCloseEffect(WindowEffect effect) { closeEffect = effect; }

    Ex_Element* FirstElement() const { return firstElement; }
    Ex_Element* LastElement() const { return lastElement; }
    // The element of this window that has the Id, if any: for numbers that came in a message.
    Ex_Element* FindElement(UINT_PTR id) const;

    // An element belongs to the window from its creation until it forgets it, whether it is
    // linked into the tree or not.
    void AdoptElement(Ex_Element& element, TreeKey) { elements.push_back(&element); }
    void ForgetElement(Ex_Element& element, TreeKey);
    // An element whose parent is the given one, if there is any.
    Ex_Element* AnyChildOf(const Ex_Element& parent) const;
    // The ends of the list of top-level elements, for the elements that link themselves in and
    // out of it.
    struct ElementListEnds {
        Ex_Element*& first;
        Ex_Element*& last;
    };
    ElementListEnds TopLevelList(TreeKey) { return {firstElement, lastElement}; }

    // The element messages and repaint requests that travel through the window's queue.
    LRESULT Ex_SendElementMessage(Ex_Element& element, const Message& message);
    bool PostElementMessage(Ex_Element& element, const Message& message);
    void SendInvalidate(const RectF& area, RepaintMode mode);
    void Ex_PostInvalidate(const RectF& area, RepaintMode mode);

    // Tells both elements, and refuses one that cannot have the focus.
    void SetFocusElement(Ex_Element& element, bool showCue = false);
    // These only record; no element is told. The focus cue goes with the focus.
    Ex_Element* Focus() const { return focus; }
    void Focus(Ex_Element* element) {
        if (focusCue != element) focusCue = nullptr;
        focus = element;
    }
    Ex_Element* Hover() const { return hover; }
    void Hover(Ex_Element* element) { hover = element; }
    // The element that got the focus by the Tab key, and shows it.
    Ex_Element* Ex_FocusCueElement() const { return focusCue; }
    void ClearFocusCue() { focusCue = nullptr; }

    // Character 0 removes the mnemonic.
    void SetMnemonic(Ex_Element& element, char character);
    // Without a text, the element's own.
    void SetElementTooltip(const Ex_Element* element, std::optional<std::string_view> text = {});
    HWND TooltipHwnd() const { return tooltipWnd ? tooltipWnd->Hwnd() : nullptr; }
    bool DragByBackground() const { return dragByBackground; }
    void DragByBackground(bool value) { dragByBackground = value; }
    void SetDefaultCursor(HCURSOR cursor) { defaultCursor = cursor; }
    void SetDefaultCursor(LPCWSTR systemCursor) {
        defaultCursor = LoadCursorW(nullptr, systemCursor);
    }

    // The paint routine draws over the background, under the frame lines and the elements.
    void SetPaintHandler(PaintRoutine routine) { onPaint = std::move(routine); }
    void SetMessageHook(MessageHook routine) {
        onMessage = routine ? std::make_shared<const MessageHook>(std::move(routine)) : nullptr;
    }
    void SetResizedHandler(ResizedRoutine routine) { onResized = std::move(routine); }
    void SetLeftDownHandler(HostRoutine routine) { onLeftDown = std::move(routine); }
    void SetLeftUpHandler(HostRoutine routine) { onLeftUp = std::move(routine); }
    void SetClickHandler(HostRoutine routine) { onClick = std::move(routine); }
    void SetDoubleClickHandler(HostRoutine routine) { onDoubleClick = std::move(routine); }
    void SetRightDownHandler(HostRoutine routine) { onRightDown = std::move(routine); }
    void SetRightUpHandler(HostRoutine routine) { onRightUp = std::move(routine); }
    void SetMouseLeaveHandler(HostRoutine routine) { onMouseLeave = std::move(routine); }
    void SetMouseEnterHandler(HostRoutine routine) { onMouseEnter = std::move(routine); }
    // Only a press of the mouse raises these two.
    void SetFocusGainedHandler(HostRoutine routine) { onFocusGained = std::move(routine); }
    void SetFocusLostHandler(HostRoutine routine) { onFocusLost = std::move(routine); }

private:
    struct Mnemonic {
        Ex_Element* element;
        char character;
    };
    struct Delivery {
        Watched<Ex_Element> element;
        Message message;
    };
    // Keeps the window busy while it lives.
    class BusyScope {
    public:
        explicit BusyScope(Ex_Window& window);
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        Watched<Ex_Window> host;
    };
    struct Fade {
        Fade(Ex_Window& window, BackBufferPtr oldLook)
            : whileFading(window), fadeDc(std::move(oldLook)) {}

        BusyScope whileFading;
        BackBufferPtr fadeDc;  // what a layered window shows meanwhile
        int fadeAlpha = 0;
    };

    // window_attach.cpp
    void TakeOptions(const AttachOptions& options);
    void RemoveSystemFrame();
    void CreateBuffers();
    void CreateCaption();
    void OnGetMinMaxInfo(MINMAXINFO& limits) const;
    void OnDestroy();

    // window_proc.cpp
    static LRESULT CALLBACK SubclassProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam);
    LRESULT WindowProc(const Message& message);
    std::optional<LRESULT> OnWindowMessage(const Message& message);
    std::optional<LRESULT> OnPrivateMessage(const Message& message);
    void OnSize(WPARAM reason);
    void OnClose();
    void OnSetCursor() const;
    void Ex_PaintFromBackBuffer() const;
    LRESULT OnDeliver(const Message& message);
    LRESULT OnElementMoved(const Message& message);
    void OnInvalidate(const Message& message);
    enum class Carriage { Send, Post };
    template <class Record>
    LRESULT Carry(Tickets<Record>& tickets, Carriage carriage, UINT id, WPARAM wParam,
                  Record record);

    // window_mouse.cpp
    void OnMouse(const Message& message);
    bool OnBorderSizing(const Message& message);
    void OnCapturedMouse(const Message& message);
    void OnRelease(const Message& message);
    void OnLeftDown(const Watched<Ex_Element>& target, const Message& message);
    void TakePress(const Watched<Ex_Element>& target, const Message& message);
    void OnUntakenPress(const Ex_Element* target, const Message& message);
    void FocusByPress(const Watched<Ex_Element>& target, const Message& message);
    void MouseLeaves(Ex_Element* element, const Ex_Element* next, const Message& message);
    void MouseEnters(Ex_Element* element, const Ex_Element* previous, const Message& message);
    void OnMouseLeave(const Message& message);
    void OnActivate(const Message& message);
    void Notify(Ex_Element* element, const Message& notice, const HostRoutine& routine,
                const Message& cause);
    void RaiseHostEvent(const HostRoutine& routine, Ex_Element* element, const Message& cause);
    // The tool goes with an element that is hidden, and moves with one that moves, whether it is
    // the element's own or that of an element inside it.
    void ToolFollows(const Ex_Element& changed);
    void DropTool();

    // window_keyboard.cpp
    void OnKeyDown(const Message& message);
    bool OnSysChar(const Message& message);
    void FocusNext();
    void ClickByKey(Ex_Element& element, const Message& cause);

    // window_redraw.cpp
    void TakeBackground(const RedrawOptions& options);
    void DrawBackdrop();
    void DrawBackground(Gdiplus::Graphics& graphics) const;
    void DrawBackgroundImage(Gdiplus::Graphics& graphics) const;
    void FinishFrame(Gdiplus::Graphics& graphics);
    void MakeUpRepaints();
    void StartFade(BackBufferPtr oldLook);
    void StopFade();
    void AdvanceFade();
    static void CALLBACK FadeInTimerProc(HWND window, UINT, UINT_PTR, DWORD);

    // window_effects.cpp
    void Ex_PlayShowEffect(WindowEffect effect, int milliseconds);
    void Ex_PlayCloseEffect();
    void PlayFrames(std::span<const EffectFrame> frames);
    void Blur(const RECT& area) const;

    Lifetime lifetime;
    HWND hwnd = nullptr;
    WNDPROC oldWndProc = nullptr;
    Size size;

    std::shared_ptr<Gdiplus::Bitmap> bkImage;  // shared with the windows that borrow it
    COLORREF bkColor = 0;
    BackgroundLayout bkLayout = BackgroundLayout::Natural;
    RECT margins{};
    HWND skinParent = nullptr;
    FrameKind frameStyle = FrameKind::Rounded;
    std::optional<int> alpha;
    COLORREF shadowColor = 0;
    bool edgeGlow = true;
    bool blurBehind = false;
    bool spareOption = true;
    WindowEffect closeEffect = WindowEffect::None;

    WindowDc windowDc;
    BackBufferPtr memDc;
    BackBufferPtr bkDc;  // the back buffer as it is without the elements
    std::shared_ptr<const PixelClip> elementClip;
    Ex_RedrawQueue redrawQueue;
    int busy = 0;  // the number of BusyScopes
    bool closing = false;
    std::optional<Fade> fade;

    std::vector<Ex_Element*> elements;  // all that are created, linked into the tree or not
    Ex_Element* firstElement = nullptr;
    Ex_Element* lastElement = nullptr;
    Tickets<Delivery> deliveries;
    Tickets<RectF> invalidAreas;

    Ex_Element* focus = nullptr;
    Ex_Element* focusCue = nullptr;
    Ex_Element* hover = nullptr;
    Ex_Element* pressed = nullptr;
    bool captured = false;                // the pressed element gets all mouse input
    Ex_Element* pressCutShort = nullptr;  // whose press a deactivation ended
    bool trackingMouse = false;
    bool resizable = false;
    bool dragByBackground = true;
    HCURSOR defaultCursor = nullptr;
    std::vector<Mnemonic> mnemonics;
    std::unique_ptr<TooltipWindow> tooltipWnd;
    const Ex_Element* toolElement = nullptr;  // whose tool the tooltip window has

    unsigned captionFlags = 0;
    Ex_Picture captionIcon;
    Ex_Label captionTitle;
    std::list<Ex_CaptionButton> captionButtons;  // from the right

    PaintRoutine onPaint;
    std::shared_ptr<const MessageHook> onMessage;
    HostRoutine onLeftDown;
    HostRoutine onLeftUp;
    HostRoutine onClick;
    HostRoutine onDoubleClick;
    HostRoutine onRightDown;
    HostRoutine onRightUp;
    HostRoutine onMouseEnter;
    HostRoutine onMouseLeave;
    HostRoutine onFocusGained;
    HostRoutine onFocusLost;
    ResizedRoutine onResized;
};

constexpr WindowProperty<Ex_Window*> kWindowHost{L"Ex_Wnd_Control"};
// The procedure that the host's own follows in the window's chain, for as long as it is there. It
// can stay after the host has let go, when the window was subclassed again after the host.
constexpr WindowProperty<UINT_PTR> kProcedureAfterHost{L"Ex_Wnd_Proc"};

// Null for a window without a host.
Ex_Window* Ex_WindowFromHwnd(HWND window);

// Whether light text reads better than dark on this part of the window's background.
bool Ex_IsBackgroundDark(HWND window, const RectF& area);

// White or black, whichever reads better behind the element, with the alpha of `color`.
Argb ContrastingColor(const Ex_Element& element, Argb color);

// Whether an element that is created there has rounded corners unless told otherwise.
bool IsRoundedByDefault(ElementParent parent);
