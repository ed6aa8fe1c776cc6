#include "app/globals.h"
#include "app/runtime/program.h"
#include "app/runtime/window_loader.h"
#include "app/window_definitions.h"
#include "base/win32.h"
#include "controls/startup.h"

namespace {

int ProgramMain() {
    InitRuntime();
    CreateGlobals();
    RegisterExitRoutine(DestroyGlobals);
    Ex_Startup();
    LoadStartupWindow(MainWindow);
    RunMessageLoop();
    return 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    ExitProgram(ProgramMain());
}
