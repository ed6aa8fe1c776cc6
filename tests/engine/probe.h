/*
 * Provides a test element that fills itself with one colour and records its messages, with
 * counting and searching over that record. Tests steer its replies through a replaceable function.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/tree/element.h"

// An element of one colour that notes every message it gets. It leaves the end of a transition
// to the engine.
class Probe : public Ex_Element {
public:
    Ex_Element* Create(ElementParent where, const RectI& bounds, COLORREF fill = RGB(255, 0, 0),
                       const ElementOptions& options = {}) {
        color = fill;
        return CreateElement(where, bounds, options);
    }

    void Color(COLORREF fill) { SetAndUpdate(color, fill); }
    using Ex_Element::StartTimer;

    int Count(UINT id) const { return static_cast<int>(std::ranges::count(got, id, &Message::id)); }

    // Searches from the newest backwards; if there is no such message it returns an empty one, so
    // a check on its fields fails rather than crashes.
    Message Last(UINT id) const {
        const auto found = std::find_if(got.rbegin(), got.rend(),
                                        [id](const Message& message) { return message.id == id; });
        return found == got.rend() ? Message{} : *found;
    }

    std::vector<Message> got;
    std::function<LRESULT(const Message&)> answer = [](const Message&) { return kUnhandled; };

private:
    LRESULT ElementProc(const Message& message) override {
        // Recorded before it is answered, so the function already finds it in the list.
        got.push_back(message);
        const LRESULT result = answer(message);
        // Painting follows whatever the answer was, but the answer is still what the engine gets.
        if (message.id == WM_PAINT) Paint();
        return result;
    }

    void Paint() {
        const auto paint = Ex_BeginPaint(*this);
        if (!paint) return;
        paint->graphics.Clear(Ex_ColorToArgb(color));
        Ex_EndPaint(*this, *paint);
    }

    COLORREF color = 0;
};

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
