#pragma once

#include <cstdint>
#include <span>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// The RCDATA resource of the program's module, which lasts as long as the process; empty if none.
ByteView ResourceBytes(int id);
