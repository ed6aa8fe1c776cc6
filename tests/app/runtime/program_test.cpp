/*
 * Checks that starting the runtime moves the process into the program's folder, and that ending it
 * takes down windows and runs exit routines in a fixed order.
 */
#include "app/runtime/program.h"

#include <cstdio>
#include <filesystem>

#include "app/runtime/files.h"
#include "tests/app/runtime/runtime_fixture.h"

namespace {

using Program = RuntimeTest;

void Say(const char* word) {
    std::fprintf(stderr, "%s ", word);
}

void FirstExitRoutine() {
    Say("first");
}

void SecondExitRoutine() {
    Say("second");
    ExitProgram(7);
}

}  // namespace

TEST_F(Program, WorksInItsOwnFolder) {
    // SetUp has already called InitRuntime, so the process must leave the folder first, or the
    // second call would have nothing to prove.
    SetCurrentDirectoryW(L"C:\\");
    InitRuntime();
    EXPECT_EQ(std::filesystem::current_path().native(), ProgramFolder());
    EXPECT_TRUE(std::filesystem::exists(ProgramFolder() + L"\\tarnwick_tests.exe"));
}

TEST_F(Program, EndsInOrderEvenFromATickInsideADialog) {
    const auto run = [&] {
        for (const auto routine : {FirstExitRoutine, SecondExitRoutine, FirstExitRoutine}) {
            RegisterExitRoutine(routine);
        }
        window.WindowDestroying = [] { Say("window"); };
        second.WindowDestroying = [] { Say("dialog"); };
        timer.TimerTick = [] { ExitProgram(7); };
        LoadStartupWindow(window);
        WriteUnitProperty(window, timer, TimerIntervalMs, 1);
        OpenWindowFromData(second, true);
    };
    // The exit ends the process, hence a death test that matches stderr. FirstExitRoutine is
    // registered twice but prints once, and the nested ExitProgram in SecondExitRoutine starts
    // nothing over.
    EXPECT_EXIT(run(), testing::ExitedWithCode(7), "^dialog window first second $");
}
