// Settings files: read through the system's profile functions, and written in the form they read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/runtime/in_place.h"

// The key's value, or the default when the file, the section or the key is missing. Spaces and
// control characters in front of the three names are skipped; if that leaves nothing of one, the
// result is empty.
std::string IniRead(const std::wstring& file, std::string_view section, std::string_view key,
                    std::string_view defaultValue = {});

// Sets one key and keeps every other line of the file as it was. Without a value it deletes the
// key, without a key the whole section. The file is written as Windows reads it, and every line
// that the change does not touch keeps its bytes. The file is never left empty, nor cut short by a
// full disk, and whatever stops a save, every setting is the old one or the new one. A file that is
// written in place may keep a few blank lines from such a moment. False, with the file as it was,
// when it cannot be written or is read-only.
bool IniWrite(const std::wstring& file, std::string_view section,
              std::optional<std::string_view> key = {}, std::optional<std::string_view> value = {});

// What a settings file may hold for a moment while it is written in place: blank lines, in its
// encoding.
Padding BlankLinesOf(ByteView settings);
