/*
 * Sends power requests to a fake that records them, then checks the answers, the shutdown
 * privilege of the process and the flags chosen for ExitWindows.
 */
#include "app/runtime/power.h"

#include <gtest/gtest.h>

#include "base/handles.h"
#include "tests/support/fake_power.h"

namespace {

// Holding the privilege is not enough: PrivilegeCheck succeeds only if it is also enabled in the
// token.
bool HasShutdownPrivilege() {
    HANDLE opened = nullptr;
    OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &opened);
    const UniqueHandle token(opened);
    PRIVILEGE_SET wanted = {.PrivilegeCount = 1, .Control = PRIVILEGE_SET_ALL_NECESSARY};
    LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &wanted.Privilege[0].Luid);
    BOOL enabled = FALSE;
    return PrivilegeCheck(token.get(), &wanted, &enabled) && enabled;
}

}  // namespace

TEST(Power, AsksWithThePrivilegeAndGivesTheSystemsAnswer) {
    FakePower power;
    EXPECT_TRUE(SystemPowerAction(PowerAction::PowerOff));
    EXPECT_TRUE(HasShutdownPrivilege());
    EXPECT_FALSE(SystemPowerAction(PowerAction{0}));
    EXPECT_FALSE(SystemPowerAction(PowerAction{6}));
    power.accepts = false;
    EXPECT_FALSE(SystemPowerAction(PowerAction::Hibernate, true));

    // The values 0 and 6 are missing here, so they were turned down before the fake was asked. The
    // hibernation is listed although it returned false, so that answer came from the fake.
    const std::vector<FakePower::Request> expected = {{PowerAction::PowerOff, false},
                                                      {PowerAction::Hibernate, true}};
    EXPECT_EQ(power.requests, expected);
}

TEST(Power, NothingIsForcedUnlessAskedForAndOnlyTheNtLinePowersOff) {
    // The last argument selects the NT line: with it PowerOff becomes EWX_POWEROFF, without it
    // EWX_SHUTDOWN.
    EXPECT_EQ(ExitWindowsFlags(PowerAction::PowerOff, false, true), UINT{EWX_POWEROFF});
    EXPECT_EQ(ExitWindowsFlags(PowerAction::PowerOff, false, false), UINT{EWX_SHUTDOWN});
    EXPECT_EQ(ExitWindowsFlags(PowerAction::Restart, true, true), UINT{EWX_REBOOT | EWX_FORCE});
    EXPECT_EQ(ExitWindowsFlags(PowerAction::LogOff, false, true), UINT{EWX_LOGOFF});
}
