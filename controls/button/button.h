#pragma once

#include "controls/button/button_base.h"

// The plain push button, tinted with the colour of its window.
class Ex_Button : public Ex_ButtonBase {
protected:
    bool DrawBackground(const Ex_PaintContext&, ButtonState) override { return false; }
    bool AdjustContent(const Ex_PaintContext&, ButtonState, IconTextLayout&) override {
        return false;
    }
    LRESULT ButtonProc(const Message&) override { return kUnhandled; }
};
