// Paths are wide strings: a folder's name need not fit any code page. They are not of the standard
// path type, which would link in some 800 KB of locales and streams.
#pragma once

#include <string>

#include "base/bytes.h"

// The folder of the program's file, without a backslash at its end.
std::wstring ProgramFolder();

// Empty when the file cannot be read.
Bytes LoadWholeFile(const std::wstring& file);
