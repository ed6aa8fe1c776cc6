#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/drawing/shapes.h"
#include "engine/elements/text_element.h"

enum class VerticalAlignment { Top, Centre, Bottom };

struct LabelOptions {
    std::optional<std::string_view> text;
    Argb textColor = kDefaultTextColor;
    Gradient gradientMode = Gradient::Horizontal;
    Argb gradientColor1;
    Argb gradientColor2;
    bool multiLine = false;
    bool autoContrast = false;  // black or white, whichever reads better on the window
    FontOptions font;
    Gdiplus::StringAlignment alignment = Gdiplus::StringAlignmentNear;
    Gdiplus::StringTrimming trimming = Gdiplus::StringTrimmingNone;
    Glow textEffect = Glow::None;
    Argb effectColor;
    Border border;
    bool visible = true;
};

// A static text, on request over a border and a gradient. It does not take the focus.
class Ex_Label : public TextElement {
public:
    Ex_Element* Create(ElementParent where, const RectI& bounds, const LabelOptions& options = {});

    // The same text again is not repainted, unless with a transition.
    std::string Text() const;
    void Text(std::string_view value, std::optional<TransitionOptions> transition = {});
    std::wstring TextW() const { return text.value_or(L""); }
    void TextW(std::wstring value, std::optional<TransitionOptions> transition = {});
    // One line is as wide as its whole text, also where the label is narrower.
    Size TextExtent() const { return {textWidth, textHeight}; }

    Argb GradientColor1() const { return gradientColor1; }
    void GradientColor1(Argb value) { SetAndUpdate(gradientColor1, value); }
    Argb GradientColor2() const { return gradientColor2; }
    void GradientColor2(Argb value) { SetAndUpdate(gradientColor2, value); }
    Gradient GradientMode() const { return gradientMode; }
    void GradientMode(Gradient value) { SetAndUpdate(gradientMode, value); }
    Border BorderStyle() const { return borderStyle; }
    void BorderStyle(Border value) { SetAndUpdate(borderStyle, value); }
    VerticalAlignment VerticalAlign() const { return verticalAlign; }
    void VerticalAlign(VerticalAlignment value) { SetAndUpdate(verticalAlign, value); }

    Gdiplus::StringAlignment Alignment() const { return StringFormat().Alignment(); }
    void Alignment(Gdiplus::StringAlignment value);
    Gdiplus::StringTrimming Trimming() const { return StringFormat().Trimming(); }
    void Trimming(Gdiplus::StringTrimming value);
    int FormatFlags() const { return StringFormat().Flags(); }
    void FormatFlags(int value);
    // Setting it replaces all format flags.
    bool MultiLine() const { return multiLine; }
    void MultiLine(bool value);

protected:
    LRESULT ElementProc(const Message& message) override;
    void Measure() override;
    void Paint();

    // For derived classes. HookProc sees every message first.
    virtual LRESULT HookProc(const Message&) { return kUnhandled; }
    virtual void OnCreated() {}
    virtual void AdjustTextRect(RectF&) {}

private:
    RectF TextRect(const RectF& area) const;
    void PaintText(const Ex_PaintContext& paint, const std::wstring& shown);
    void OnDestroy();
    void OnTransitionEnd();

    std::optional<std::wstring> text;  // an empty text still shows the focus cue; none does not
    bool multiLine = false;
    VerticalAlignment verticalAlign = VerticalAlignment::Top;
    Gradient gradientMode = Gradient::None;
    Argb gradientColor1;
    Argb gradientColor2;
    Border borderStyle;
    int textWidth = 0;
    int textHeight = 0;
    std::optional<TransitionOptions> transitionPending;
};
