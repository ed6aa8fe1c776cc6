#include <cstdlib>
#include <memory>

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

// The containers report a broken limit by throwing, through these. Built without exceptions, the
// program catches none, so an exception would only reach the handler above. Ending the process here
// does the same without the library's exception classes, its copy-on-write strings that they hold
// their texts in, and the machinery that throws them.
namespace std {
#if !__cpp_exceptions
void __throw_bad_alloc() {
    std::abort();
}
void __throw_bad_array_new_length() {
    std::abort();
}
void __throw_bad_function_call() {
    std::abort();
}
void __throw_length_error(const char*) {
    std::abort();
}
void __throw_logic_error(const char*) {
    std::abort();
}
void __throw_out_of_range_fmt(const char*, ...) {
    std::abort();
}
#endif

#if !__cpp_rtti
// Without type information, a shared object made in one piece finds out whether it is asked for
// its own kind of deleter through this. The program is one module, so the tag has one address.
bool _Sp_make_shared_tag::_S_eq(const type_info& info) noexcept {
    return &info == &_S_ti();
}
#endif
}  // namespace std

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
