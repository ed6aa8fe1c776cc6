#include <cstdlib>

#include "app/globals.h"
#include "app/runtime/program.h"
#include "app/runtime/window_loader.h"
#include "app/window_definitions.h"
#include "base/win32.h"
#include "controls/startup.h"

// The C++ library's own handler for an unhandled exception writes the exception's type to the
// standard error stream, which a program without a console does not have, and brings a demangler of
// some 45 KiB into the executable for it. Ending the process is all that it does here.
namespace __gnu_cxx {
void __verbose_terminate_handler() {
    std::abort();
}
}  // namespace __gnu_cxx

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
