#include "engine/window/effect_frames.h"

#include <algorithm>

#include "engine/drawing/color.h"
#include "engine/window/frame.h"

namespace {

constexpr int kOpeningFrames = 10;
constexpr int kOpeningAlphaStep = 25;
constexpr int kClosingFrames = 15;
constexpr int kClosingAlphaStep = 17;
constexpr int kPopFrames = 20;
constexpr int kPopAlphaStep = 12;
constexpr int kFeather = 100;  // lines over which the edge of a wipe fades out

// A wipe moves along one axis, from its start or, reversed, from its end.
class Wipe {
public:
    Wipe(WindowEffect effect, Size window)
        : size(window),
          sideways(effect == WindowEffect::WipeFromLeft || effect == WindowEffect::WipeFromRight),
          reversed(effect != WindowEffect::WipeFromLeft && effect != WindowEffect::WipeFromTop) {}

    int Length() const { return sideways ? size.width : size.height; }
    bool Reversed() const { return reversed; }

    // Adds that many columns or rows, unless they lie outside the window.
    void AddLines(EffectFrame& frame, int first, int count, int alpha) const {
        if (count <= 0 || first < 0 || first + count > Length()) return;
        const RectI lines =
            sideways ? RectI{first, 0, count, size.height} : RectI{0, first, size.width, count};
        frame.pieces.push_back({lines, lines, alpha});
    }

    // What is still blurred once that many lines are gone.
    RECT BlurAfter(int lines) const {
        RECT area = BlurArea(size);
        LONG& start = sideways ? area.left : area.top;
        LONG& end = sideways ? area.right : area.bottom;
        if (reversed) {
            end = std::max<LONG>(start, Length() - lines);
        } else {
            start = std::min<LONG>(end, lines);
        }
        return area;
    }

private:
    Size size;
    bool sideways;
    bool reversed;
};

EffectFrame Ex_ShowWipeFrame(const Wipe& wipe, int offset, int alpha, int pause) {
    EffectFrame frame{.pause = pause};
    wipe.AddLines(frame, wipe.Reversed() ? wipe.Length() - offset : 0, offset, alpha);
    for (int i = 0; i < kFeather; ++i) {
        const int line = wipe.Reversed() ? wipe.Length() - (offset + i) : offset + i;
        wipe.AddLines(frame, line, 1, alpha * (kFeather - i) / kFeather);
    }
    return frame;
}

EffectFrame Ex_CloseWipeFrame(const Wipe& wipe, int offset, int alpha) {
    EffectFrame frame{.pause = 8, .blur = wipe.BlurAfter(offset + kFeather)};
    const int remaining = wipe.Length() - offset;
    const int solid = std::max(0, remaining - kFeather - 1);
    wipe.AddLines(frame, wipe.Reversed() ? 1 : wipe.Length() - solid, solid, alpha);
    for (int i = solid + 1; i <= remaining; ++i) {
        const int line = wipe.Reversed() ? i : wipe.Length() - i;
        wipe.AddLines(frame, line, 1, alpha * (remaining - i) / kFeather);
    }
    return frame;
}

// All the steps of a zoom together take a tenth off every side.
EffectPiece Zoomed(Size size, int steps, int stepCount, int alpha) {
    const int dx = size.width / (10 * stepCount) * steps;
    const int dy = size.height / (10 * stepCount) * steps;
    return {AtOrigin(size), Ex_AdjustRect(AtOrigin(size), dx, dy, -2 * dx, -2 * dy), alpha};
}

// The window swells for three frames, jumps out by four pixels a side and then shrinks.
EffectPiece Popped(Size size, int number) {
    constexpr int kSwellFrames = 3;
    constexpr int kJump = 4;

    const RectI whole = AtOrigin(size);
    const int shift = -(3 * number / 4);
    const int growth = 3 * number / 2;
    const RectI to = number <= kSwellFrames ? Ex_AdjustRect(whole, shift, shift, growth, growth)
                                            : Inset(whole, number - kSwellFrames - 1 - kJump);
    return {whole, to, kOpaque - kPopAlphaStep * number};
}

// `step` counts from 0.
EffectFrame OpeningFrame(WindowEffect effect, Size size, int step, int pause) {
    const int alpha = step * kOpeningAlphaStep;
    const int stepsLeft = kOpeningFrames - step;
    switch (effect) {
        case WindowEffect::Fade: return {{WholeLook(size, alpha)}, pause};
        case WindowEffect::Zoom:
            return {{Zoomed(size, stepsLeft - 1, kOpeningFrames, alpha)}, stepsLeft};
        default: {
            const Wipe wipe(effect, size);
            return Ex_ShowWipeFrame(wipe, step * (wipe.Length() / kOpeningFrames), alpha, pause);
        }
    }
}

// `number` counts from 1. Only a wipe keeps any blur.
EffectFrame ClosingFrame(WindowEffect effect, Size size, int number) {
    const int alpha = kOpaque - number * kClosingAlphaStep;
    switch (effect) {
        case WindowEffect::Fade: return {{WholeLook(size, alpha)}, 10, RECT{}};
        case WindowEffect::Pop: return {{Popped(size, number)}, std::max(10, 16 - number), RECT{}};
        case WindowEffect::Zoom:
            return {{Zoomed(size, number - 1, kClosingFrames, alpha)},
                    std::max(1, 13 - number),
                    RECT{}};
        default: {
            const Wipe wipe(effect, size);
            return Ex_CloseWipeFrame(wipe, number * (wipe.Length() / kClosingFrames), alpha);
        }
    }
}

}  // namespace

EffectPiece WholeLook(Size size, int alpha) {
    return {AtOrigin(size), AtOrigin(size), alpha};
}

std::vector<EffectFrame> OpeningFrames(WindowEffect effect, Size size, int milliseconds) {
    const int pause = std::max(0, milliseconds / kOpeningFrames);
    std::vector<EffectFrame> frames;
    for (int step = 0; step < kOpeningFrames; ++step) {
        frames.push_back(OpeningFrame(effect, size, step, pause));
    }
    return frames;
}

std::vector<EffectFrame> ClosingFrames(WindowEffect effect, Size size) {
    const int count = effect == WindowEffect::Pop ? kPopFrames : kClosingFrames;
    std::vector<EffectFrame> frames;
    for (int number = 1; number <= count; ++number) {
        frames.push_back(ClosingFrame(effect, size, number));
    }
    return frames;
}
