#pragma once

#include "app/runtime/unit.h"
#include "app/runtime/window_definition.h"
#include "base/handles.h"

// An icon in the notification area. It leaves the area with the unit.
class TrayIconUnit final : public Unit {
public:
    TrayIconUnit(const TrayIconDefinition& itsDefinition, HWND parent);
    ~TrayIconUnit() override;

    // Whether the icon is in the notification area. One that the area does not take, as while
    // the shell restarts or when there is none, is added once a new taskbar announces itself.
    bool Shown() const { return shown; }
    void Shown(bool show);

    // A new taskbar announces itself to top-level windows only, so the parent has to pass it on.
    // False when the icon is to be shown and the new taskbar refuses it too.
    static UINT TaskbarCreatedMessage();
    [[nodiscard]] bool OnTaskbarCreated();

private:
    std::optional<LRESULT> OnMessage(UINT message, WPARAM, LPARAM lParam) override;
    bool Place() const;
    bool Notify(DWORD action) const;

    const TrayIconDefinition& definition;
    const UniqueIcon icon;
    bool wanted = false;  // the last value written
    bool shown = false;
};
