#include <gtest/gtest.h>

#include "app/runtime/power.h"
#include "base/win32.h"
#include "controls/startup.h"

int main(int argc, char** argv) {
    // A crash must end the process, not wait in a dialog for someone to dismiss it.
    SetErrorMode(SEM_NOGPFAULTERRORBOX);
    // Whatever a test does, the computer that runs it stays on.
    ReplacePowerRequest([](PowerAction, bool) {
        ADD_FAILURE() << "A power request that no FakePower was waiting for";
        return false;
    });
    Ex_Startup();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
