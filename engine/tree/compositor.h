// Lays the elements' bitmaps over the window's background, in the back buffer.
#pragma once

#include "base/win32.h"
#include "engine/drawing/geometry.h"
#include "engine/tree/element.h"

// What a frame of a transition is drawn from.
struct Ex_ComposeRecord {
    HDC targetDc;
    Gdiplus::Graphics& targetGraphics;
    HDC scratchDc;
    Gdiplus::Graphics& scratchGraphics;
    Gdiplus::Bitmap* bitmap;    // the new look
    Gdiplus::Bitmap* snapshot;  // the old look, if it was kept
    RectF rect;
    RectF clip;
    int frame;
    int frames;
};

// Composes an area anew and on request shows it. A busy window does so when it is free again.
void Ex_RepaintArea(Ex_Window& host, const RectF& area, bool present = true);

// Shows an area of the back buffer; a layered window can only be shown whole.
void Ex_PresentRect(Ex_Window& host, const RectF& area);

// Composes every visible element over a fresh background, without transitions. On request each is
// first told that the background has changed.
void Ex_ComposeAll(Ex_Window& host, bool sendNotice);

void Ex_DefaultTransitionFrame(const Ex_Element& element, const Ex_ComposeRecord& record);
