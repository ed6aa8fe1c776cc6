// Settings files, through the system's profile functions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The key's value, or the default when the file, the section or the key is missing. Spaces and
// control characters in front of the three names are skipped; if that leaves nothing of one, the
// result is empty.
std::string IniRead(const std::wstring& file, std::string_view section, std::string_view key,
                    std::string_view defaultValue = {});

// Sets one key and keeps the others. Without a value it deletes the key, without a key the whole
// section. False when the file cannot be written.
bool IniWrite(const std::wstring& file, std::string_view section,
              std::optional<std::string_view> key = {}, std::optional<std::string_view> value = {});
