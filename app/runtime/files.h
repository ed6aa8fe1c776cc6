// Paths are wide strings: a folder's name need not fit any code page. They are not of the standard
// path type, which would link in some 800 KB of locales and streams.
#pragma once

#include <optional>
#include <string>

#include "app/runtime/in_place.h"
#include "base/bytes.h"
#include "base/win32.h"

// The folder of the program's file, without a backslash at its end.
std::wstring ProgramFolder();

// Empty when the file cannot be read.
Bytes LoadWholeFile(const std::wstring& file);

// Empty for a file that does not exist; absent for one that exists but cannot be read.
std::optional<Bytes> LoadFileIfAny(const std::wstring& file);

// Gives the file this content, and leaves what the user set up around it as it was: its owner,
// access, attributes, names and links.
//
// Where a new file can be all that the old one was, the content is written in full beside the
// file, which it then takes the place of in one step, so that whatever stops the program
// meanwhile, the file is the whole old one or the whole new one. Everywhere else the file is
// written in place, as the system's own writer does: it keeps a second name, a link, another
// user's ownership or an access list that cannot be carried over, and it is saved where the
// folder takes no new file or a program holds it open. There a kill leaves the whole old content
// or the whole new one too, but may leave the padding after it (WriteInPlace), and a full disk
// leaves the whole old file.
//
// False when it cannot be written, is read-only, or a call of the writing fails: the file is then
// as it was, and nothing is left beside it.
bool WriteWholeFile(const std::wstring& file, ByteView content, const Padding& padding);

// Whether a file that takes the place of one with the old access has to be given it, when it got
// the fresh access from being made in the same folder. Only what was set on the old file itself,
// its own entries and a shield against what the folder hands down, needs taking over, and only
// where the new file lacks it. The rest the folder hands down to the new file too.
bool MustTakeOverAccess(PSECURITY_DESCRIPTOR old, PSECURITY_DESCRIPTOR fresh);

// Whether a file with the fresh access shows the access of the old one: the same own entries and
// the same shield, or no access list where the old one had none. What each got from its folder
// is left out, since the folder hands that down to whatever file is there.
bool ShowsTheSameAccess(PSECURITY_DESCRIPTOR old, PSECURITY_DESCRIPTOR fresh);
