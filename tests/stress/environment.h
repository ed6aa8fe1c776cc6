#pragma once

#include <cstdlib>

// How scripts/soak, or someone who repeats a run, asks for more than the everyday tests do.
inline int EnvironmentNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}
