#pragma once

#include <optional>
#include <string_view>

#include "base/handles.h"
#include "base/win32.h"

struct UnitWindowOptions {
    std::string_view title;
    DWORD style = 0;
    DWORD extendedStyle = 0;
    HWND parent = nullptr;  // For a top-level window, its owner.
    POINT position = {};
    SIZE size = {};
    // Whether the window may be closed or worked from its system menu. Anyone can send a window
    // WM_CLOSE, and a hidden window of a timer or an icon that took it would take them along.
    bool takesCommands = false;
};

// An object with a system window of its own: a loaded window, or a timer or icon that lives on one.
class Unit {
public:
    // Has to come before the first unit.
    static void RegisterWindowClass();

    explicit Unit(const UnitWindowOptions& options);
    virtual ~Unit();
    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;

    // Null when the window could not be created.
    HWND Handle() const { return window.get(); }

protected:
    // A handler answers this to leave the message to the default window procedure.
    static constexpr std::optional<LRESULT> kPassOn{};

    // Sees each message ahead of the default window procedure, and may destroy the unit. An answer
    // is the message's result, and the default procedure then never sees the message.
    virtual std::optional<LRESULT> OnMessage(UINT /*message*/, WPARAM, LPARAM) { return kPassOn; }

    // Lets go of a window that the system is already destroying.
    void Abandon();

private:
    static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

    UniqueWindow window;
    const bool takesCommands;
};

// The picture of an icon resource that suits captions and the notification area.
UniqueIcon LoadSmallIcon(int resource);
