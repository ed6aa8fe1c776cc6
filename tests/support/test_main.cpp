#include <gtest/gtest.h>

#include "base/win32.h"

int main(int argc, char** argv) {
    // A crash must end the process, not wait in a dialog for someone to dismiss it.
    SetErrorMode(SEM_NOGPFAULTERRORBOX);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
