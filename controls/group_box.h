#pragma once

#include <optional>
#include <string_view>

#include "controls/captioned_element.h"

struct GroupBoxOptions {
    std::string_view caption;
    Argb textColor = kDefaultTextColor;
    FontOptions font;
    Glow textEffect = Glow::None;
    Argb effectColor;
    Gdiplus::StringAlignment alignment = Gdiplus::StringAlignmentNear;
    Argb backColor;  // none: the inside is not filled
    Argb borderColor = Black(80);
    std::optional<bool> rounded;  // absent: like the frame of the window that is the parent
    bool visible = true;
};

// A frame around a group of controls, with a caption set into its top edge. It takes no input.
class Ex_GroupBox : public CaptionedElement {
public:
    Ex_Element* Create(ElementParent where, const RectI& bounds,
                       const GroupBoxOptions& options = {});

    Argb BackColor() const { return backColor; }
    void BackColor(Argb value) { SetAndUpdate(backColor, value); }
    Argb BorderColor() const { return borderColor; }
    void BorderColor(Argb value) { SetAndUpdate(borderColor, value); }
    Gdiplus::StringAlignment Alignment() const { return alignment; }
    void Alignment(Gdiplus::StringAlignment value) { SetAndUpdate(alignment, value); }

protected:
    LRESULT ElementProc(const Message& message) override;
    void Measure() override;
    void Paint();

private:
    void FillInside(Gdiplus::Graphics& graphics, const RectI& frame) const;
    void DrawFrame(Gdiplus::Graphics& graphics, const RectI& frame, const RectI& gap) const;

    Gdiplus::StringAlignment alignment = Gdiplus::StringAlignmentNear;
    Argb backColor;
    Argb borderColor;
    bool rounded = false;
    int captionWidth = 0;
    int captionHeight = 0;
};
