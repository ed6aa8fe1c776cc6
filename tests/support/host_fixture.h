#pragma once

#include <functional>
#include <ostream>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "base/handles.h"
#include "engine/window/window.h"

// Dispatches messages until the condition holds. False when it has not after several seconds.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);

// Runs the action from whichever message loop is running once the condition holds: the way to act
// inside a call that does not return until its popup has closed. Forgotten with the object.
class When {
public:
    When(std::function<bool()> condition, std::function<void()> action);
    ~When();
    When(const When&) = delete;
    When& operator=(const When&) = delete;

private:
    static void CALLBACK Poll(HWND, UINT, UINT_PTR timer, DWORD);

    std::function<bool()> ready;
    std::function<void()> act;
    UINT_PTR timerId;
};

// The top-level windows of this thread, shown or not, from the topmost down.
std::vector<HWND> ThreadWindows();
// The visible top-level window of this thread that has the title, or null.
HWND VisibleWindow(std::string_view title);

// Input, sent as the window messages that the system would send. Points are client coordinates.
void SendMouse(HWND window, UINT message, Point point, WPARAM keys = 0);
void MoveMouse(HWND window, Point point);
void Click(HWND window, Point point);
void DoubleClick(HWND window, Point point);
void RightClick(HWND window, Point point);
void TurnWheel(HWND window, int notches);  // positive: away from the user
void PressKey(HWND window, UINT virtualKey);
void TypeText(HWND window, std::wstring_view text);
void PressAlt(HWND window, wchar_t character);

// Holds a key such as VK_SHIFT down, as GetKeyState sees it.
class HeldKey {
public:
    explicit HeldKey(UINT virtualKey);
    ~HeldKey();
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;

private:
    UINT key;
};

Point CentreOf(const Ex_Element& element);
void Click(const Ex_Element& element);

// A pixel of the back buffer, with its alpha premultiplied, and its colour alone.
Argb PixelAt(const Ex_Window& host, Point point);
COLORREF ColorAt(const Ex_Window& host, Point point);
// Whether no channel differs by more than the tolerance, which allows for opaque being 254.
bool IsNear(COLORREF actual, COLORREF expected, int tolerance = 4);
// How many pixels of the area are near the colour; the others are ink.
int CountPixels(const Ex_Window& host, const RectI& area, COLORREF color);
int CountInk(const Ex_Window& host, const RectI& area, COLORREF paper);

// The bytes of a PNG file of one colour.
Bytes SolidPng(Size size, Argb color);
Bytes EncodePng(Gdiplus::Image& image);
// The bytes of a GIF file: one pixel that is red, green and blue in turn.
Bytes AnimatedGif();

// The GDI objects that exist now.
int GdiHandleCount();
// The memory that the process has committed for itself alone.
long long PrivateBytes();

void PrintTo(const RectI& rect, std::ostream* out);
void PrintTo(const RectF& rect, std::ostream* out);
void PrintTo(Argb color, std::ostream* out);

// A real window, shown and active, with a host attached. It has no caption, is not dragged by its
// background and is filled with kPaper.
class HostTest : public testing::Test {
protected:
    static constexpr COLORREF kPaper = RGB(240, 240, 200);
    static constexpr RectI kBounds{100, 100, 400, 300};
    static constexpr AttachOptions kPlain{.bkColor = kPaper,
                                          .captionFlags = 0,
                                          .frameStyle = FrameKind::Square,
                                          .dragByBackground = false};

    HostTest();

    // Replaces the window by a new one.
    void Open(const AttachOptions& options, const RectI& bounds = kBounds);
    // Whether the pixel of the back buffer has the colour, now or once pending messages are
    // handled.
    [[nodiscard]] testing::AssertionResult Shows(Point point, COLORREF color) const;

    Ex_Window host;
    UniqueWindow ownedWindow;
    HWND window = nullptr;
};
