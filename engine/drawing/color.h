#pragma once

#include <cstdint>

#include "base/win32.h"

// A GDI+ colour, 0xAARRGGBB. It is a type of its own so that it cannot be mistaken for a COLORREF,
// whose red and blue lie the other way round. Zero often stands for "none" or "automatic".
struct Argb {
    std::uint32_t value = 0;

    constexpr explicit operator bool() const { return value != 0; }
    operator Gdiplus::Color() const { return {value}; }
    bool operator==(const Argb&) const = default;
};

struct Channels {
    int alpha;
    int red;
    int green;
    int blue;
};

constexpr int kOpaque = 255;

constexpr Channels Ex_SplitArgb(Argb color) {
    const auto byte = [color](int shift) { return static_cast<int>(color.value >> shift & 0xFF); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

constexpr Argb Ex_ReplaceAlpha(Argb color, int alpha) {
    return {static_cast<std::uint32_t>(alpha) << 24 | (color.value & 0xFFFFFF)};
}

// Full opacity becomes 254: GDI+ hands fully opaque drawing on a device context over to GDI, which
// leaves the alpha channel zero and so punches holes into a layered window.
constexpr Argb Ex_ColorToArgb(COLORREF color, int alpha = kOpaque) {
    const std::uint32_t rgb = (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
    return Ex_ReplaceAlpha({rgb}, alpha == kOpaque ? kOpaque - 1 : alpha);
}

constexpr COLORREF Ex_ArgbToColor(Argb color) {
    const Channels channels = Ex_SplitArgb(color);
    return RGB(channels.red, channels.green, channels.blue);
}

constexpr Argb Black(int alpha = kOpaque) {
    return Ex_ColorToArgb(RGB(0, 0, 0), alpha);
}

constexpr Argb White(int alpha = kOpaque) {
    return Ex_ColorToArgb(RGB(255, 255, 255), alpha);
}

constexpr Argb kDefaultTextColor = Black(210);

constexpr bool Ex_IsColorDark(Argb color) {
    constexpr int kLightLuminance = 192;
    const Channels channels = Ex_SplitArgb(color);
    return 299 * channels.red + 587 * channels.green + 114 * channels.blue < 1000 * kLightLuminance;
}
