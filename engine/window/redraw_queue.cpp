#include "engine/window/redraw_queue.h"

#include "engine/tree/compositor.h"
#include "engine/window/window.h"

void Ex_RedrawQueue::Clear() {
    items.clear();
    busy = false;
}

void Ex_RedrawQueue::Add(const RectF& area, RepaintMode mode) {
    if (!host || !host->Watch()) return;

    const auto alive = host->Watch();
    switch (mode) {
        case RepaintMode::Append: items.push_back(area); break;
        case RepaintMode::Front: items.push_front(area); break;
        case RepaintMode::Now: Ex_RepaintArea(*host, area); break;
    }
    if (alive && IsIdle()) Process();
}

void Ex_RedrawQueue::Process() {
    if (busy || items.empty() || !host->Watch() || host->Busy()) return;

    // A layered window can only be presented whole, so that is done once, at the end.
    const bool presentEach = !host->IsLayered();
    const auto alive = host->Watch();
    busy = true;
    // An element that is composed may set the window busy: the rest then waits.
    while (!items.empty() && !host->Busy()) {
        const RectF area = items.front();
        items.pop_front();
        Ex_RepaintArea(*host, area, presentEach);
        if (!alive) return;
    }
    busy = false;
    if (!presentEach && !host->Busy()) host->Present();
}
