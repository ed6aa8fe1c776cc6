// What each frame of a window's opening or closing effect shows.
#pragma once

#include <optional>
#include <vector>

#include "base/win32.h"
#include "engine/drawing/geometry.h"
#include "engine/window/window_options.h"

// A part of the window's finished look, put somewhere with an opacity.
struct EffectPiece {
    RectI from;
    RectI to;
    int alpha = 0;

    bool operator==(const EffectPiece&) const = default;
};

struct EffectFrame {
    std::vector<EffectPiece> pieces;  // none: the window is invisible
    int pause = 0;                    // milliseconds after the frame
    std::optional<RECT> blur;         // a new area to blur behind the window
};

// The whole look where it belongs.
EffectPiece WholeLook(Size size, int alpha);

std::vector<EffectFrame> OpeningFrames(WindowEffect effect, Size size, int milliseconds);
std::vector<EffectFrame> ClosingFrames(WindowEffect effect, Size size);
