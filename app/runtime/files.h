#pragma once

#include <filesystem>

#include "base/bytes.h"

// The folder of the program's file. It ends in a backslash only if it is the root of a drive.
std::filesystem::path ProgramFolder();

// Empty when the file cannot be read.
Bytes LoadWholeFile(const std::filesystem::path& file);
