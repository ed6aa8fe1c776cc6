// Paths are wide strings: a folder's name need not fit any code page. They are not of the standard
// path type, which would link in some 800 KB of locales and streams.
#pragma once

#include <optional>
#include <string>

#include "base/bytes.h"
#include "base/win32.h"

// The folder of the program's file, without a backslash at its end.
std::wstring ProgramFolder();

// Empty when the file cannot be read.
Bytes LoadWholeFile(const std::wstring& file);

// Empty for a file that does not exist; absent for one that exists but cannot be read.
std::optional<Bytes> LoadFileIfAny(const std::wstring& file);

// Writes the content in full beside the file and then puts it in the file's place in one step, so
// that whatever stops the program meanwhile, the file is the whole old one or the whole new one.
// The new file keeps the old one's attributes, time of making and access. False when it cannot, as
// on a full disk, in a folder that cannot be written, or for a file that is read-only or that the
// user may not write: the file is then as it was, and nothing is left beside it.
bool ReplaceWholeFile(const std::wstring& file, ByteView content);

// Whether a file that takes the place of one with the old access has to be given it, when it got
// the fresh access from being made in the same folder. Only what was set on the old file itself,
// its own entries and a shield against what the folder hands down, needs taking over, and only
// where the new file lacks it. The rest the folder hands down to the new file too.
bool MustTakeOverAccess(PSECURITY_DESCRIPTOR old, PSECURITY_DESCRIPTOR fresh);
