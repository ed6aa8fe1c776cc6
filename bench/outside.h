// Tarnwick and the reference as a user meets them: by mouse, keyboard and screen. The same code
// works both, since their windows are laid out alike and are titled after their executables.
// When a program does not react as expected, the measuring ends with a message and exit code 1.
#pragma once

#include <filesystem>
#include <vector>

// Starts the program and ends it again. Milliseconds from CreateProcess until its window is
// visible, which for Tarnwick is the start of the opening effect.
double TimeLaunch(const std::filesystem::path& program);

// The rest act on a program that has been started already.

// Returns when the window is there and its opening effect is over.
void AwaitRest(const std::filesystem::path& program);

// Opens and closes the clock time's list of minutes. For each opening, the milliseconds from the
// press until the screen shows its rows, pixel for pixel as they stay.
std::vector<double> TimeDropDowns(const std::filesystem::path& program, int count);

// Confirms and starts the countdown as it stands, which is at an hour or more, and returns when it
// is seen to tick. The caller ends the program.
void StartCountdown(const std::filesystem::path& program);
