#pragma once

#include <deque>

#include "engine/drawing/geometry.h"

class Ex_Window;

enum class RepaintMode { Append, Now, Front };

// The areas of a window that wait to be composed. An area that is added while the queue is being
// drained is left to the running drain, and while the window is busy all of them wait.
class Ex_RedrawQueue {
public:
    void Init(Ex_Window& window) { host = &window; }
    void Clear();
    // As after a redraw of the whole window.
    void DropAreas() { items.clear(); }
    void Add(const RectF& area, RepaintMode mode);
    bool IsIdle() const { return !busy; }
    // Drains the queue, unless a drain runs already or the window is busy.
    void Process();

private:
    Ex_Window* host = nullptr;
    std::deque<RectF> items;
    bool busy = false;
};
