#include "engine/tree/messages.h"

#include <algorithm>

#include "engine/tree/element.h"
#include "engine/window/window.h"

namespace {

bool Matches(UINT code, const Message& message) {
    return code == WM_LBUTTONDBLCLK ? message.IsDoubleClick() : code == message.id;
}

}  // namespace

LRESULT Ex_Dispatch(Ex_Element* element, const Message& message) {
    return element ? element->Dispatch(message) : 0;
}

LRESULT Ex_Element::Dispatch(const Message& message) {
    const auto alive = Watch();
    if (!alive) return 0;

    const LRESULT answer = ElementProc(message);
    if (!alive) return answer;

    for (const Handler& handler : handlers) {
        if (!Matches(handler.code, message)) continue;
        Raise(handler.routine, ElementEvent{parent, this, message});
        break;
    }
    return answer;
}

void Ex_Element::SetEventHandler(UINT code, EventRoutine routine) {
    const auto existing = std::ranges::find(handlers, code, &Handler::code);
    if (existing == handlers.end()) {
        handlers.push_back({code, std::move(routine)});
    } else {
        existing->routine = std::move(routine);
    }
}

LRESULT Ex_Element::SendMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    return host ? host->Ex_SendElementMessage(*this, {message, wParam, lParam}) : 0;
}

bool Ex_Element::PostMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    return host && host->PostElementMessage(*this, {message, wParam, lParam});
}

bool Ex_RegisterMnemonic(Ex_Element& element, std::string_view caption) {
    if (!element.Hwnd()) return false;

    const std::size_t mark = caption.find('&');
    const bool hasOne = mark != std::string_view::npos && mark + 1 < caption.size();
    const unsigned char character = hasOne ? caption[mark + 1] : 0;
    return SendMessageW(element.Hwnd(), EXM_MNEMONIC, element.Id(), character) == 1;
}
