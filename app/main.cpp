#include "app/runtime/program.h"
#include "app/runtime/window_loader.h"
#include "app/window_definitions.h"
#include "base/win32.h"

namespace {

int ProgramMain() {
    InitRuntime();
    LoadStartupWindow(MainWindow);
    RunMessageLoop();
    return 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    ExitProgram(ProgramMain());
}
