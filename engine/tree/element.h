#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/lifetime.h"
#include "base/win32.h"
#include "engine/drawing/geometry.h"
#include "engine/drawing/image.h"
#include "engine/tree/messages.h"
#include "engine/tree/paint.h"

class Ex_Window;

enum ElementKind {
    EXK_NONE = 0,
    EXK_CAPTIONBUTTON = 1,
    EXK_BUTTON = 2,
    EXK_LABEL = 3,
    EXK_PICTURE = 4,
    EXK_IMAGEBUTTON = 6,
    EXK_LISTVIEW = 8,
    EXK_EDIT = 9,
    EXK_COMBOX = 15,
    EXK_GROUPBOX = 16,
    EXK_SCROLLBAR = 19,
    EXK_MENUITEM = 20,
    EXK_PIXEL = 21,  // keeps a bitmap of one pixel whatever its size
    EXK_GLOWBUTTON = 23,
    EXK_CALENDAR = 1670,
};

enum class TransitionKind { None = -1, Fade, SlideDown, SlideUp, SlideRight, SlideLeft };

// How an element's content gives way to the next.
struct TransitionOptions {
    TransitionKind style = TransitionKind::Fade;
    int frames = 5;
    int interval = 60;  // milliseconds
};

enum class ZOrder { Top = 1, Bottom = 2 };

// Where an element is created: in a window that has a host, or in another element.
struct ElementParent {
    ElementParent(HWND hostWindow) : window(hostWindow) {}
    ElementParent(Ex_Element& parent) : element(&parent) {}

    HWND window = nullptr;
    Ex_Element* element = nullptr;
};

struct ElementOptions {
    ElementKind kind = EXK_NONE;
    bool visible = true;
    bool focusable = true;
    LPCWSTR cursor = nullptr;  // a system cursor, such as IDC_IBEAM
    int transitionInterval = 0;
    int transitionFrames = 0;
    TransitionKind transitionStyle = TransitionKind::Fade;
};

// What is left out stays as it is.
struct Placement {
    std::optional<int> x;
    std::optional<int> y;
    std::optional<int> width;
    std::optional<int> height;
};

// Opens the window host's records of its elements to the tree alone. Only an element can make
// one, so no other code can take an element into a window, out of it, or out of its list.
class TreeKey {
    friend class Ex_Element;
    TreeKey() = default;
};

// The base of everything that is seen in a window. The object belongs to whoever declared it; it is
// part of a window from its class's Create until Destroy, the window's end or its own, and can be
// created again afterwards. All rectangles are client coordinates of the window, also a child's.
//
// Every operation may be called on an element that is not created.
class Ex_Element {
public:
    Ex_Element() = default;
    // By now the derived class is gone: one that needs its WM_DESTROY calls Destroy itself.
    virtual ~Ex_Element();
    Ex_Element(const Ex_Element&) = delete;
    Ex_Element& operator=(const Ex_Element&) = delete;

    // Destroys the children first. Timers, the mnemonic and posted messages go with the element.
    void Destroy();

    // Null unless the element is created.
    Ex_Element* Handle() { return host ? this : nullptr; }
    HWND Hwnd() const { return hostWnd; }
    Ex_Window* Host() const { return host; }
    Watched<Ex_Element> Watch() { return lifetime.Watch(*this); }
    // The number that stands for the element in messages and as its timer's identifier.
    UINT_PTR Id() const { return reinterpret_cast<UINT_PTR>(this); }
    ElementKind Kind() const { return kind; }

    // The tree. Later siblings lie over earlier ones; a top-level element has no parent.
    Ex_Element* Parent() const { return parent; }
    Ex_Element* FirstChild() const { return firstChild; }
    Ex_Element* LastChild() const { return lastChild; }
    Ex_Element* PrevSibling() const { return prevSibling; }
    Ex_Element* NextSibling() const { return nextSibling; }
    // Refuses an element of another window and one of the element's own descendants.
    void SetParent(Ex_Element* newParent);
    void SetZOrder(ZOrder position = ZOrder::Top, bool redraw = true);
    // Takes the element out of its list of siblings without a repaint.
    void Unlink();

    // Descendants move along. A new size means a new bitmap, EXM_RESIZED and WM_PAINT.
    void Move(const Placement& placement, bool redraw = true);
    void MoveTo(const RectI& bounds, bool redraw = true);
    RectF Rect() const { return rect; }
    void Rect(const RectF& value) { MoveTo(Trunc(value)); }
    RectF OldRect() const { return oldRect; }
    int Left() const { return Trunc(rect.x); }
    void Left(int value) { Move({.x = value}); }
    int Top() const { return Trunc(rect.y); }
    void Top(int value) { Move({.y = value}); }
    int Width() const { return Trunc(rect.width); }
    void Width(int value) { Move({.width = value}); }
    int Height() const { return Trunc(rect.height); }
    void Height(int value) { Move({.height = value}); }
    // The element's size, at the origin.
    RectF LocalRect() const { return {0, 0, rect.width, rect.height}; }
    Point ToLocal(Point client) const { return {client.x - Left(), client.y - Top()}; }

    bool Visible() const { return visible; }
    void Visible(bool value);
    bool Disabled() const { return disabled; }
    void Disabled(bool value);
    bool Focusable() const { return focusable; }
    void Focusable(bool value) { focusable = value; }
    bool HasFocus();
    int Alpha() const { return alpha; }
    void Alpha(int value, bool redraw = true);
    // Null leaves the choice to the window.
    HCURSOR Cursor() const { return cursor; }
    void Cursor(HCURSOR value) { cursor = value; }
    void Cursor(LPCWSTR systemCursor) { cursor = LoadCursorW(nullptr, systemCursor); }
    const std::string& Tag() const { return tag; }
    void Tag(std::string value) { tag = std::move(value); }
    // A tooltip takes effect when the mouse next enters the element, or at once if applied.
    const std::string& Tooltip() const { return tooltip; }
    void Tooltip(std::string text, bool apply = false);
    void ApplyTooltip(std::string_view text);

    // Has the element draw itself anew.
    void Update() { SendMsg(WM_PAINT); }
    // Has the window compose the element's area anew, from the message loop.
    void Invalidate();
    // While locked, what the element paints stays in its bitmap.
    void LockRedraw() { redrawEnabled = false; }
    void UnlockRedraw() { redrawEnabled = true; }

    // With frames and an interval, the next painting that is shown is a transition. Each is armed
    // for one painting: at its end, and at a painting that is not shown, the frames go back to 0.
    int Transition() const { return transitionFrames; }
    void Transition(int frames) { transitionFrames = frames; }
    void Transition(const TransitionOptions& options);
    int TransitionInterval() const { return transitionInterval; }
    void TransitionInterval(int milliseconds) { transitionInterval = milliseconds; }
    TransitionKind TransitionStyle() const { return transitionStyle; }
    void TransitionStyle(TransitionKind style) { transitionStyle = style; }
    int TransitionFrame() const { return transitionFrame; }
    // From the painting that starts a transition to its last frame.
    bool InTransition() const { return HasTransitions() && transitionFrame < transitionFrames; }
    // The look as last painted, and during a transition the one before it, if it was kept.
    Gdiplus::Bitmap* Bitmap() const { return bitmap.get(); }
    Gdiplus::Bitmap* Snapshot() const { return snapshot.get(); }

    // One routine for each message, run after the element's own procedure. WM_LBUTTONDBLCLK stands
    // for the second press of a double click; of it and WM_LBUTTONDOWN, the first one set wins.
    void SetEventHandler(UINT code, EventRoutine routine);
    // Hands the message to the procedure and then to its routine. Answers what the procedure
    // answered, or 0 when the element is not created.
    LRESULT Dispatch(const Message& message);
    LRESULT SendMsg(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    bool PostMsg(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

protected:
    // Sends WM_CREATE and WM_PAINT. Answers the element, or null when the parent is in no window.
    Ex_Element* CreateElement(ElementParent where, const RectF& bounds,
                              const ElementOptions& options);
    void Kind(ElementKind value) { kind = value; }

    // Only while the element is created.
    Gdiplus::Graphics& Ex_ElementGraphics() const { return *graphics; }

    // What most property setters do.
    template <class Value>
    void SetAndUpdate(Value& field, Value value) {
        field = std::move(value);
        Update();
    }

    // The element's own timer, whose ticks arrive as WM_TIMER.
    void StartTimer(int milliseconds);
    void StopTimer();

    virtual LRESULT ElementProc(const Message&) { return kUnhandled; }
    virtual void OnBeginPaint(const Ex_PaintContext&) {}
    virtual void OnEndPaint(const Ex_PaintContext&) {}

    // Begins painting the area, or the whole element. With `present`, the area is cleared and its
    // old look kept for a transition; without, the bitmap is left as it is. Empty for an element
    // that is not created, and for one without width or height.
    static std::optional<Ex_PaintContext> Ex_BeginPaint(Ex_Element& element,
                                                        std::optional<RectF> area = {},
                                                        bool present = true);
    // Has the window show the painted area, at once or by the element's transition.
    static void Ex_EndPaint(Ex_Element& element, const Ex_PaintContext& paint);

private:
    struct Handler {
        UINT code;
        EventRoutine routine;
    };
    struct ListEnds {
        Ex_Element*& first;
        Ex_Element*& last;
    };

    ListEnds SiblingList();
    void Link(ZOrder position);
    void Ex_ShiftDescendants(int dx, int dy);
    void Ex_DestroyChildren();
    void CreateSurface();
    void Forget();

    UINT_PTR TransitionTimerId() const { return Id() + 1; }
    bool HasTransitions() const { return transitionInterval != 0 && transitionFrames != 0; }
    void CutShortAndKeepOldLook(const RectF& area);
    void StartTransition();
    void AdvanceTransition();
    void DropTransition();
    static void CALLBACK TransitionTimerProc(HWND window, UINT, UINT_PTR timerId, DWORD);

    Lifetime lifetime;
    Ex_Window* host = nullptr;
    HWND hostWnd = nullptr;
    ElementKind kind = EXK_NONE;
    bool destroying = false;

    Ex_Element* parent = nullptr;
    Ex_Element* firstChild = nullptr;
    Ex_Element* lastChild = nullptr;
    Ex_Element* prevSibling = nullptr;
    Ex_Element* nextSibling = nullptr;

    RectF rect;
    RectF oldRect;  // before the last move
    bool visible = false;
    bool disabled = false;
    bool focusable = false;
    bool redrawEnabled = false;
    int alpha = 0;
    HCURSOR cursor = nullptr;
    std::string tooltip;
    std::string tag;
    std::vector<Handler> handlers;

    BitmapPtr bitmap;
    std::unique_ptr<Gdiplus::Graphics> graphics;

    BitmapPtr snapshot;  // the look that a transition starts from
    int transitionInterval = 0;
    int transitionFrames = 0;
    int transitionFrame = 0;
    TransitionKind transitionStyle = TransitionKind::Fade;
};

// An element as a message parameter; 0 for none.
inline LPARAM ElementParam(const Ex_Element* element) {
    return reinterpret_cast<LPARAM>(element);
}

// Null for no element.
inline Watched<Ex_Element> WatchElement(Ex_Element* element) {
    return element ? element->Watch() : Watched<Ex_Element>();
}

// The element and the siblings after it, for a walk during which the tree may change.
std::vector<Watched<Ex_Element>> SiblingsFrom(Ex_Element* first);

// Destroys the element and the siblings after it.
void Ex_DestroyElements(Ex_Element* first);

// The innermost visible, enabled element at the point, searching from `last` to earlier siblings.
Ex_Element* Ex_HitTest(Ex_Element* last, Point point);

// Makes the character after the caption's first "&" the element's mnemonic; without one it has
// none.
bool Ex_RegisterMnemonic(Ex_Element& element, std::string_view caption);
