// Errors that the program cannot go on from. A failed `new` is one of them, so nothing throws.
#pragma once

#include <optional>

// Shows the message, and the code if there is one, in a system message box and ends the process
// with the exit code -1. It allocates nothing and runs no more of the program's code.
[[noreturn]] void FatalError(const wchar_t* message, std::optional<int> code = {});

// The fatal error of an index that lies outside 1 to `count`.
[[noreturn]] void FatalIndexError(int index, int count);
