#pragma once

#include "controls/button/button_base.h"

// A glassy push button. It shows the focus by a spot of light that runs clockwise round its border.
class Ex_GlowButton : public Ex_ButtonBase {
public:
    // The centre of the light, from the button's own corner; empty while the light is off.
    std::optional<Point> GlowPoint() const;
    // Moves the light one step, without a repaint.
    void AdvanceGlow();

protected:
    bool DrawBackground(const Ex_PaintContext& paint, ButtonState shown) override;
    bool AdjustContent(const Ex_PaintContext& paint, ButtonState shown,
                       IconTextLayout& layout) override;
    LRESULT ButtonProc(const Message& message) override;

private:
    enum class Direction { Right = 1, Down, Left, Up };

    void OnCreate();
    void StartGlow();
    void StopGlow();
    void OnTimer();
    void DrawFadeFrame();

    bool glowRunning = false;
    Direction glowDirection = Direction::Right;
    Point glowPoint;
};
