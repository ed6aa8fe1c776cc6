#include "app/runtime/program.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/runtime/files.h"
#include "app/runtime/window_loader.h"
#include "base/win32.h"

namespace {

class OleLibrary {
public:
    OleLibrary() = default;
    ~OleLibrary() {
        if (started) OleUninitialize();
    }
    OleLibrary(const OleLibrary&) = delete;
    OleLibrary& operator=(const OleLibrary&) = delete;

private:
    const bool started = SUCCEEDED(OleInitialize(nullptr));
};

std::vector<ExitRoutine> exitRoutines;

// Each leaves the list before it runs, so it runs once even if it calls ExitProgram itself.
void RunExitRoutines() {
    while (!exitRoutines.empty()) {
        const ExitRoutine routine = exitRoutines.front();
        exitRoutines.erase(exitRoutines.begin());
        routine();
    }
}

}  // namespace

void InitRuntime() {
    static const OleLibrary ole;
    // Without the backslash, "C:" would not mean the root of the drive.
    SetCurrentDirectoryW((ProgramFolder() + L'\\').c_str());
    PrepareWindowLoading();
}

void RegisterExitRoutine(ExitRoutine routine) {
    if (routine && std::ranges::count(exitRoutines, routine) == 0) exitRoutines.push_back(routine);
}

void ExitProgram(int exitCode) {
    DestroyLoadedWindows();
    RunExitRoutines();
    // Static objects, the hidden owner and OLE among them, are released by exit.
    std::exit(exitCode);
}
