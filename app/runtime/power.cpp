#include "app/runtime/power.h"

#include <utility>

#include "base/handles.h"
#include "base/system_function.h"

namespace {

// Outside the NT line, Windows has neither privileges nor a power-off of its own, only a shutdown.
bool IsNtLine() {
    OSVERSIONINFOW version = {.dwOSVersionInfoSize = sizeof version};
    return GetVersionExW(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

bool EnableShutdownPrivilege() {
    HANDLE opened = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &opened)) {
        return false;
    }
    const UniqueHandle token(opened);

    TOKEN_PRIVILEGES privileges = {.PrivilegeCount = 1};
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid);
    // The call succeeds even for a user who lacks the privilege; only the last error tells.
    AdjustTokenPrivileges(token.get(), FALSE, &privileges, 0, nullptr, nullptr);
    return GetLastError() == ERROR_SUCCESS;
}

bool AskTheSystem(PowerAction kind, bool force) {
    if (kind != PowerAction::Suspend && kind != PowerAction::Hibernate) {
        return ExitWindowsEx(ExitWindowsFlags(kind, force, IsNtLine()), 0) != FALSE;
    }
    const auto setSuspendState =
        SystemFunction<BOOLEAN WINAPI(BOOLEAN hibernate, BOOLEAN force, BOOLEAN noWakeEvents)>(
            L"powrprof.dll", "SetSuspendState");
    return setSuspendState(kind == PowerAction::Hibernate, force, FALSE) != FALSE;
}

PowerRequest powerRequest = AskTheSystem;

}  // namespace

bool SystemPowerAction(PowerAction kind, bool force) {
    if (kind < PowerAction::PowerOff || kind > PowerAction::Hibernate) return false;
    const bool takesPrivilege = kind != PowerAction::LogOff && IsNtLine();
    if (takesPrivilege && !EnableShutdownPrivilege()) return false;
    return powerRequest(kind, force);
}

UINT ExitWindowsFlags(PowerAction kind, bool force, bool ntLine) {
    const UINT forceFlag = force ? EWX_FORCE : 0;
    switch (kind) {
        case PowerAction::PowerOff: return (ntLine ? EWX_POWEROFF : EWX_SHUTDOWN) | forceFlag;
        case PowerAction::Restart: return EWX_REBOOT | forceFlag;
        default: return EWX_LOGOFF | forceFlag;
    }
}

PowerRequest ReplacePowerRequest(PowerRequest request) {
    return std::exchange(powerRequest, std::move(request));
}
