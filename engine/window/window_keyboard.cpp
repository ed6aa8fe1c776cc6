// The focus, Tab, Enter and Space, and mnemonics.
#include <algorithm>
#include <utility>

#include "engine/window/window.h"

namespace {

bool IsUsable(const Ex_Element& element) {
    return element.Visible() && !element.Disabled();
}

bool CanHaveFocus(const Ex_Element& element) {
    return IsUsable(element) && element.Focusable() && element.Kind() != EXK_CAPTIONBUTTON;
}

// A mnemonic is a single byte, and only in ASCII is that a whole character.
bool IsSameKey(char mnemonic, WPARAM typed) {
    const auto upper = [](WPARAM code) {
        return code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code;
    };
    return typed < 0x80 && upper(static_cast<unsigned char>(mnemonic)) == upper(typed);
}

}  // namespace

void Ex_Window::SetFocusElement(Ex_Element& element, bool showCue) {
    if (element.Host() != this || &element == focus || !CanHaveFocus(element)) return;

    const auto gaining = element.Watch();
    const auto losing = WatchElement(std::exchange(focus, &element));
    focusCue = nullptr;
    if (losing) losing->SendMsg(EXM_KILLFOCUS, 0, ElementParam(&element));
    // The loser's routine may have sent the focus elsewhere.
    if (!gaining || focus != &element) return;

    if (showCue) focusCue = &element;
    element.SendMsg(EXM_SETFOCUS, 0, ElementParam(losing.Get()));
}

void Ex_Window::OnKeyDown(const Message& message) {
    const auto alive = Watch();
    if (focus && Ex_Dispatch(focus, message) != kUnhandled) return;
    if (!alive) return;

    switch (message.wParam) {
        case VK_TAB: FocusNext(); break;
        case VK_RETURN:
        case VK_SPACE:
            if (focus && IsUsable(*focus)) ClickByKey(*focus, {});
            break;
        default: break;
    }
}

// Goes round the top-level elements, once at most.
void Ex_Window::FocusNext() {
    Ex_Element* start = focus ? focus : firstElement;
    if (!start) return;
    while (start->Parent()) start = start->Parent();

    Ex_Element* const first = start->NextSibling() ? start->NextSibling() : firstElement;
    for (Ex_Element* candidate = first; candidate;) {
        if (CanHaveFocus(*candidate)) return SetFocusElement(*candidate, true);
        candidate = candidate->NextSibling() ? candidate->NextSibling() : firstElement;
        if (candidate == first) return;
    }
}

bool Ex_Window::OnSysChar(const Message& message) {
    const auto alive = Watch();
    Ex_Dispatch(focus, message);
    if (!alive) return true;

    const auto match = std::ranges::find_if(mnemonics, [&](const Mnemonic& mnemonic) {
        return IsSameKey(mnemonic.character, message.wParam) && IsUsable(*mnemonic.element);
    });
    if (match == mnemonics.end()) return false;

    ClickByKey(*match->element, message);
    return true;
}

void Ex_Window::ClickByKey(Ex_Element& element, const Message& cause) {
    Notify(&element, {EXM_CLICK}, onClick, cause);
}

void Ex_Window::SetMnemonic(Ex_Element& element, char character) {
    const auto existing = std::ranges::find(mnemonics, &element, &Mnemonic::element);
    if (existing == mnemonics.end()) {
        if (character && element.Host() == this) mnemonics.push_back({&element, character});
    } else if (character) {
        existing->character = character;
    } else {
        mnemonics.erase(existing);
    }
}
