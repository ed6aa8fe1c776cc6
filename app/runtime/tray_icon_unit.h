#pragma once

#include "app/runtime/unit.h"
#include "app/runtime/window_definition.h"
#include "base/handles.h"

// An icon in the notification area. It leaves the area with the unit.
class TrayIconUnit final : public Unit {
public:
    TrayIconUnit(const TrayIconDefinition& itsDefinition, HWND parent);
    ~TrayIconUnit() override;

    // Whether the icon is meant to be there. Without a taskbar it appears once there is one.
    bool Shown() const { return shown; }
    void Shown(bool show);

    // A new taskbar announces itself to top-level windows only, so the parent has to pass it on.
    static UINT TaskbarCreatedMessage();
    void OnTaskbarCreated() const;

private:
    std::optional<LRESULT> OnMessage(UINT message, WPARAM, LPARAM lParam) override;
    bool Notify(DWORD action) const;

    const TrayIconDefinition& definition;
    const UniqueIcon icon;
    bool shown = false;
};
