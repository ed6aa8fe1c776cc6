// Elements have no windows, but everything reaches them as messages: the mouse, keyboard, timer and
// paint messages of Windows, and the private ones below.
#pragma once

#include <functional>

#include "base/win32.h"
#include "engine/drawing/geometry.h"

class Ex_Element;

// To an element. Where a parameter names an element, it is that element's Id or 0.
constexpr UINT EXM_SETFOCUS = 0x2800;    // lParam had the focus; to a window: give it to lParam
constexpr UINT EXM_KILLFOCUS = 0x2801;   // lParam gets the focus
constexpr UINT EXM_MOUSEENTER = 0x2802;  // the mouse was over lParam
constexpr UINT EXM_MOUSELEAVE = 0x2803;  // the mouse is now over lParam
constexpr UINT EXM_CLICK = 0x2804;       // by mouse: wParam the element, lParam the position
constexpr UINT EXM_RESIZED = 0x2805;     // wParam the width, lParam the height
constexpr UINT EXM_HIDDEN = 0x2806;
constexpr UINT EXM_SHOWN = 0x2807;
constexpr UINT EXM_DRAWTRANSITION = 0x2808;   // lParam an Ex_ComposeRecord*; answer 1: drawn
constexpr UINT EXM_CANPRESS = 0x280A;         // any answer: takes the press though not focusable
constexpr UINT EXM_OWNDISABLEDLOOK = 0x280E;  // any answer: is not composed at half opacity
constexpr UINT EXM_QUERYFOCUS = 0x2814;       // answer 1: has the focus; another: has not
constexpr UINT EXM_ALPHACHANGED = 0x2815;     // lParam the alpha
constexpr UINT EXM_BKGNDCHANGED = 0x2816;
constexpr UINT EXM_TRANSITIONSTART = 0x2817;
constexpr UINT EXM_TRANSITIONEND = 0x2818;
constexpr UINT EXM_DISABLEDCHANGED = 0x2819;  // lParam 1: disabled, 0: enabled again

// To a host window, which any program can send to: it looks up every element and ticket among its
// own and ignores the rest.
constexpr UINT EXM_MNEMONIC = 0x280B;    // element wParam answers to Alt and the character lParam
constexpr UINT EXM_PRESENT = 0x280D;     // show the back buffer of a layered window
constexpr UINT EXM_INVALIDATE = 0x2810;  // wParam a RepaintMode, lParam the ticket of an area
constexpr UINT EXM_MOVED = 0x2811;       // element wParam, which is told too; lParam 1: repaint
constexpr UINT EXM_DELIVER = 0x2812;     // element wParam, lParam the ticket of a Message

// The second press of a double click arrives as WM_LBUTTONDOWN with this wParam.
constexpr WPARAM EX_DBLCLK_VALUE = 10086;

// The answer of a procedure or hook that leaves a message to whatever comes next.
constexpr LRESULT kUnhandled = -1;

constexpr int Ex_LParamX(LPARAM lParam) {
    return static_cast<short>(lParam);
}

constexpr int Ex_LParamY(LPARAM lParam) {
    return static_cast<short>(lParam >> 16);
}

struct Message {
    UINT id = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;

    // Of a mouse message, in client coordinates of the window.
    constexpr Point Position() const { return {Ex_LParamX(lParam), Ex_LParamY(lParam)}; }
    constexpr bool IsDoubleClick() const {
        return id == WM_LBUTTONDOWN && wParam == EX_DBLCLK_VALUE;
    }
    // The high word of wParam tells whether the window is minimised.
    constexpr bool IsDeactivation() const {
        return id == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE;
    }
};

struct ElementEvent {
    Ex_Element* parent;  // null for a top-level element
    Ex_Element* element;
    Message message;
};

using EventRoutine = std::function<void(const ElementEvent&)>;

// Hands a message to the element's procedure and then to its event routine, if one is set for it.
// Answers what the procedure answered; 0 for no element or one that is not created.
LRESULT Ex_Dispatch(Ex_Element* element, const Message& message);
