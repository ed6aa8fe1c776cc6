// The start and the end of the process.
#pragma once

// Comes before anything else: starts OLE, makes the program's folder the current one and gets
// ready to load windows.
void InitRuntime();

using ExitRoutine = void (*)();

// A routine that is registered already keeps its place.
void RegisterExitRoutine(ExitRoutine routine);

// Destroys the loaded windows, calls the exit routines in the order of their registration and
// ends the process. The stack is not unwound, so any event routine may call this.
[[noreturn]] void ExitProgram(int exitCode);
